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

    // ---- posting ----
    // What a transaction books: the family's split when its VAT can be posted, that is when both
    // VAT accounts exist and the transaction and both its accounts are in the basic currency; else
    // both sides take the Amount and no VAT is booked. A VAT account receiving the VAT outside the
    // basic currency keeps the split and books no VAT. The posting reports why; this reports
    // nothing, so the period, the search for a difference and the forms book what it booked.
    RecordingSplit SplitRecording(SheetCells* transactions, int line) const override;

    // ---- cell actions (MulticurrencyCompletion.cpp) ----
    // F6 on the Transactions: on Doc the example lines of the code typed there
    // (CopyExampleLines); on Amount, Currency, Currency Amount and Exchange the currency fields
    // completed (CompleteCurrency). Anywhere else 0.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;
    // Completes the transaction at the line from the column F6 was given on: Currency or
    // Currency Amount (the text typed there) give the Currency, Exchange and Amount; Amount the
    // Amount from the Exchange; Exchange the Exchange from the two amounts. The line is written
    // back as one modification that one undo restores, its postings taken off first and made
    // again after; each problem reported at the line. 1 when written; 0 without the Accounts,
    // Transactions and Exchanges windows, or when the posting refuses to take the line off.
    int CompleteCurrency(SheetCells* transactions, int line, int columnId, const String& text);

    // ---- commands (MulticurrencyCommands.cpp) ----
    // Command 5010: the exchange differences recorded as transactions (RevalueAccounts).
    void RecordExchangeDifferences() { RevalueAccounts(1); }
    // F9: the Calculated Balances (RevalueAccounts without recording), then the group totals of
    // Aperture, the movements, Balance, Calculated Balance, Budget, Previous and the period columns.
    void ComputeAccountTotals() override;

protected:
    // The family's commands and 5010; the menus MultiCurrency 1 (6110) and 2 (6120).
    std::span<const ApplicationMenu> ApplicationMenus() const override;
    std::span<const MenuCommandRow> CommandRows() const override;
    // The messages of the recalculation (6250 for every refusal) and of the searches.
    const CommandMessages& Messages() const override;
    // The recalculation also empties Aperture, BalanceCurrency and Calculated Balance, replays
    // the openings from ApertureCurrency and needs the Exchanges, whose index it rebuilds first.
    const RecalculationRows& RecalculationPlan() const override;
    // The closing recordings' prompt "Balance Account" and text "Closing carry".
    const YearEndIds& YearEnd() const override;
    // A union keeps this accounting's accounts (by code, then TotGR) and exchange rates.
    std::span<const UnionRow> UnionRows() const override;
    std::unique_ptr<AccountingDataDialog> CreateDataDialog() override;

    // ---- period and reports (MulticurrencyCommands.cpp) ----
    // The period asked in dialog 6101 (MulticurrencyPeriodDialog).
    std::unique_ptr<DoubleEntryPeriodDialog> CreatePeriodDialog() override;
    // The reports' messages 6256 and 6258, and their window titled "Prospect".
    const ReportTexts& ReportIds() const override;

    // ---- input aids (MulticurrencyAids.cpp) ----
    // Ct Debit and Ct Credit lose their leading '.', ',' and blanks; Account its leading '(';
    // Account, TotGR and GR their leading blanks.
    std::span<const InputRow> InputRows() const override;
    // The panel of a transaction: rows 1 to 4 the accounts of Ct Debit, Ct Credit, CA1 and CA2
    // with their description, currency, balance in it and balance.
    const PanelPlan* PanelRows() const override;
    int DifferenceLabelId() const override;
    // An empty Ct Debit or Ct Credit lists no cost allocation account.
    int ListsAllocationsForEmptyCode() const override { return 0; }

protected:
    // Accounts and Transactions post by this accounting's rules (PostAccountLine, PostTransaction),
    // each only while the Exchanges window is there.
    void PostAccounts(SheetCells* accounts, int add, int line, int columnId) override;
    void PostTransactions(SheetCells* transactions, int add, int line, int columnId) override;

    // The transactions' pass of the recalculation added up (MulticurrencyPostingSums), replayed
    // when a transaction would report something.
    int PostRecordingsAtOnce(SheetCells* accounts, SheetCells* transactions, SheetCells* totals,
                             const std::function<void()>& step) override;

    std::unique_ptr<SheetWindow> CreateAccountsWindow() override;
    std::unique_ptr<SheetWindow> CreateRecordingsWindow() override;
    std::unique_ptr<SheetWindow> CreateTotalsWindow() override;
    // The Exchanges window, added hidden after the transactions.
    void AddTransactionCompanions() override;
    std::unique_ptr<SheetWindow> CreateExchangesWindow();

private:
    struct TransactionPosting;
    struct VatTargets;
    struct CurrencyFields;

    // ---- currency completion (MulticurrencyCompletion.cpp) ----
    // The Currency from the accounts' currencies, then the Exchange and the Amount from the rates.
    void CompleteFromCurrency(CurrencyFields& fields, SheetCells* transactions, int line);
    // The Amount from the Currency Amount and the Exchange.
    void CompleteAmount(CurrencyFields& fields, SheetCells* transactions, int line);
    // The Exchange from the Amount and the Currency Amount.
    void CompleteExchange(CurrencyFields& fields, SheetCells* transactions, int line);
    // The fields the completion of the column writes, put back as one modification of the line.
    int WriteCompletion(SheetCells* transactions, int line, int columnId, const CurrencyFields& fields);

    // ---- accounts (MulticurrencyAccountPosting.cpp) ----
    // The opening balance in the account's currency (ApertureCurrency) into BalanceCurrency and,
    // converted at the currency's Aperture Exchange, into Aperture; every other cell as the
    // family posts it, with this accounting's messages.
    void PostAccountLine(SheetCells* accounts, int add, int line, int columnId);
    void PostOpeningInCurrency(SheetCells* accounts, int add, int line);

    // ---- transactions (MulticurrencyTransactionPosting.cpp) ----
    // When posting, the line's own cells first (UpdateTransactionLine); then, for the account,
    // amount, allocation, VAT and currency columns, the whole line (PostTransactionAmounts).
    void PostTransaction(SheetCells* transactions, int add, int line, int columnId);
    // The lock stamps of a line that is not locked are emptied; after a change of an account, the
    // Amount or the VAT perc. the VAT amount is computed into a detached copy of the line, which
    // replaces it without running the hooks, and the cell is repainted.
    void UpdateTransactionLine(SheetCells* transactions, int line, int columnId);
    // The sides, the VAT, the balances in currency, the cost allocations and Totals line 0, then
    // (posting only) the check of the exchange; every problem reported only when posting.
    void PostTransactionAmounts(SheetCells* transactions, int add, int line);
    // The currency of the account a side names; empty without account.
    static String SideCurrency(SheetCells* accounts, const String& code);
    VatTargets FindVatTargets(SheetCells* accounts, SheetCells* transactions, int line) const;
    void ReportVat(const TransactionPosting& posting);
    void PostVat(const TransactionPosting& posting, const RecordingSplit& split);
    void PostSide(const TransactionPosting& posting, int debit, const String& sideAmount);
    void PostAllocation(const TransactionPosting& posting, int columnId, char marker);
    void CheckExchange(const TransactionPosting& posting);

public:
    // ---- exchange differences (MulticurrencyExchangeDifferences.cpp) ----
    // Every account's Calculated Balance at today's rates, its column rebuilt from nothing; the
    // differences of the balance-sheet accounts (classes 1 to 4) to their Balance either recorded
    // as transactions dated today (record 1: posted after the pass, one undo step removing exactly
    // them) or added as one net to the Calculated Balance of the exchange loss account, of the
    // income account when below 0 (record 0, through the cell's hooks). Nothing without the
    // Accounts or Exchanges window.
    void RevalueAccounts(int record);

    // ---- account forms (MulticurrencyForms.cpp) ----
    // The family's form with two running balances: Carry in the basic currency from Aperture,
    // Currency Balance from ApertureCurrency (an "Initial balance" line when one is not 0); the
    // print header gives the account, its Currency and Description. An allocation or basic
    // currency account books both alike (FillFormLines), a foreign one its Currency Amounts
    // beside (FillCurrencyFormLines).
    void FillAccountForm(const String& account, SheetCells* form) override;
    // The family's lines of the account, the second carry taking the Currency Amount of every
    // recording in the currency that has an Amount, as posting takes it into BalanceCurrency.
    void FillCurrencyFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries,
                               const String& currency);
    // A double click opens forms as in the family; a cell of the form that names no account
    // selects the lines of its value, the form is never narrowed.
    void CellDoubleClicked(SheetCells* window, int line, int columnId) override;

protected:
    // The account form with this accounting's prompt and print question.
    std::span<const FormRow> FormRows() const override;

private:
    // The Calculated Balance of one account, set on the line without hooks. 1 with the
    // difference Balance - revalued balance (at the amount decimals) for a balance-sheet account
    // in a foreign currency; 0 for any other line, each problem reported at the line.
    int RevalueAccount(SheetCells* accounts, int line, const FieldFormat& format, long double& difference);
    void AddNetDifference(SheetCells* accounts, const FieldFormat& format, long double net);
};
