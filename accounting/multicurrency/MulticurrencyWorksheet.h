#pragma once
// The multicurrency accounting (105, 100, 100): a double entry accounting whose accounts and
// transactions may be kept in foreign currencies beside the basic (book-keeping) currency. Every
// account has a currency and its balances in it and in the basic currency; every transaction its
// amount in the basic currency and, for a foreign currency, the amount in it and the exchange
// used. Beside the family's tables it keeps the exchange rates (Exchanges, 110, keyed on the
// currency code, one line per foreign currency), a window that stays hidden until the user opens
// it. Help 4010, icon 6105.
//
// Views: 1 Accounts, 2 Transactions, 3 Totals, 4 Exchanges, 5 the account form, 6 the report
// table (Prospect). Modified state: the worksheet's flag or one of the tables 100, 101, 102, 110,
// all four of which a file must hold. Parameters record 1: the family's tags 1, 2, 10, 11 and 12,
// then 20 the basic currency, 21 and 22 the exchange income and loss accounts.
//
// Currency codes are compared as texts (String's national comparison): a code is basic when it
// equals the basic currency, so while the basic currency is empty the accounts and transactions
// without currency are the basic ones.
#include "accounting/base/AccountingKinds.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"

class MulticurrencyWorksheet : public DoubleEntryFamily {
public:
    enum OwnField {
        BasicCurrencyField = FirstOwnField,
        ExchangeIncomeAccountField,
        ExchangeLossAccountField,
    };

    static int ClassGroup() { return MulticurrencyGroup(); }
    static int ClassType() { return MulticurrencyType(); }
    static int ClassVersion() { return MulticurrencyVersion(); }

    // Kind, help 4010, icon 6105, empty texts and VAT included.
    explicit MulticurrencyWorksheet(MainWindow* owner);

    const String& BasicCurrency() const { return Parameters().Text(BasicCurrencyField); }
    const String& ExchangeIncomeAccount() const { return Parameters().Text(ExchangeIncomeAccountField); }
    const String& ExchangeLossAccount() const { return Parameters().Text(ExchangeLossAccountField); }

    // The column lists, each named and built as its table shows it. The account form's hides the
    // debit and credit accounts, the amount and the currency columns; the report table's (the
    // Prospect) is the Accounts with Totals' GR, GRT and switches.
    static ColumnList AccountsColumns(int amountDecimals);
    static ColumnList TransactionsColumns(int amountDecimals);
    static ColumnList ExchangesColumns();
    ColumnList TotalsColumns(int amountDecimals) const { return DoubleEntryFamily::TotalsColumns(amountDecimals); }
    ColumnList AccountFormColumns(int amountDecimals) const override;
    ColumnList ProspectColumns(int amountDecimals) const;
    ColumnList ReportColumns(int amountDecimals) const override { return ProspectColumns(amountDecimals); }

    // ---- currencies ----
    // Converts a currency amount into the basic currency in place (ConvertCurrencyAmount with the
    // amount decimals): 1 when converted or empty; 0, the amount emptied, without exchange.
    [[nodiscard]] int ConvertToBasic(const String& mult, const String& exchange, String& amount) const;
    // The line of the currency in the Exchanges; below 0 when it has none or there is no
    // Exchanges window.
    int FindCurrency(const String& code) const;
    // 1 when the code is the basic currency.
    int isBasic(const String& code) const { return code == BasicCurrency(); }

protected:
    std::unique_ptr<SheetWindow> CreateAccountsWindow() override;
    std::unique_ptr<SheetWindow> CreateRecordingsWindow() override;
    std::unique_ptr<SheetWindow> CreateTotalsWindow() override;
    // The Exchanges window, added hidden after the transactions.
    void AddTransactionCompanions() override;
    std::unique_ptr<SheetWindow> CreateExchangesWindow();
};
