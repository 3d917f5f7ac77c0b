#pragma once
// A new multicurrency accounting in a frame, in CHF, with VAT accounts, a USD and a EUR rate and
// accounts in the three currencies; its cells stored as the user types them, and the derived
// cells that Shift+F9 must leave as they are.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/menus/CommandIds.h"
#include "worksheet/SheetCells.h"

#include <string>
#include <vector>

class MulticurrencyFrameTest : public AccountingTest {
protected:
    using MC = MulticurrencyWorksheet;

    void SetUp() override {
        AccountingTest::SetUp();
        m_book = CreateBook();
        ASSERT_NE(m_book, nullptr);
        m_book->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        m_book->Parameters().SetText(MC::VatDebitAccountField, String("VATD"));
        m_book->Parameters().SetText(MC::VatCreditAccountField, String("VATC"));
        const char* rates[][4] = {{"USD", "1", "1.5", "1.5"}, {"EUR", "100", "160", "160"}};
        const int rateColumns[] = {ExchangeColumn::Code, ExchangeColumn::Mult, ExchangeColumn::Exchange,
                                   ExchangeColumn::ApertureExchange};
        for (int line = 0; line < 2; ++line)
            for (int i = 0; i < 4; ++i)
                Put(AccountingTable::Exchanges, line, rateColumns[i], rates[line][i]);
        const char* accounts[][4] = {{"VATD", "1", "CHF", ""},    {"VATC", "2", "CHF", ""},
                                     {"BANK", "1", "CHF", "1000"}, {"COSTS", "3", "CHF", ""},
                                     {"SALES", "4", "CHF", ""},    {"USD1", "1", "USD", "500"},
                                     {"EUR1", "2", "EUR", ""},     {".100", "5", "CHF", ""}};
        const int accountColumns[] = {AccountColumn::Account, AccountColumn::Class, AccountColumn::Currency,
                                      AccountColumn::ApertureCurrency};
        for (int line = 0; line < 8; ++line)
            for (int i = 0; i < 4; ++i)
                Put(AccountingTable::Accounts, line, accountColumns[i], accounts[line][i]);
    }
    // The accounting the fixture fills; a test may take a class of its own. Base: a new one.
    virtual MC* CreateBook() { return New<MC>(); }
    SheetCells& Window(int tableId) { return *m_book->FindSheetWindow(tableId); }
    // Stores the text through the table's store path, adding lines up to the line.
    void Put(int tableId, int line, int columnId, const char* text) {
        SheetCells& window = Window(tableId);
        while (window.LineCount() <= line)
            ASSERT_EQ(window.AppendLine(), 1);
        ASSERT_EQ(window.SetCell(line, columnId, String(text), SheetCells::kOperationSet), 1) << text;
    }
    // A transaction: debit, credit, currency, currency amount, exchange, amount, in that order.
    void Transaction(int line, std::initializer_list<const char*> cells) {
        const int columns[] = {RecordingColumn::Debit,          RecordingColumn::Credit,
                               RecordingColumn::Currency,       RecordingColumn::CurrencyAmount,
                               RecordingColumn::Exchange,       RecordingColumn::Amount};
        int i = 0;
        for (const char* text : cells)
            Put(AccountingTable::Recordings, line, columns[i++], text);
    }
    std::string At(int tableId, int line, int columnId) { return Cell(m_book, tableId, line, columnId); }
    std::string Account(const char* code, int columnId) {
        const int line = Window(AccountingTable::Accounts).FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : At(AccountingTable::Accounts, line, columnId);
    }
    // The cells the postings derive: Accounts' openings, movements and balances, the
    // transactions' VAT and every Totals Balance.
    std::vector<std::string> Derived() {
        namespace A = AccountColumn;
        std::vector<std::string> cells;
        for (int line = 0; line < Window(AccountingTable::Accounts).LineCount(); ++line)
            for (const int column : {A::Aperture, A::DebitTrans, A::CreditTrans, A::Balance, A::BalanceCurrency})
                cells.push_back(At(AccountingTable::Accounts, line, column));
        for (int line = 0; line < Window(AccountingTable::Recordings).LineCount(); ++line)
            cells.push_back(At(AccountingTable::Recordings, line, RecordingColumn::VatAmount));
        for (int line = 0; line < Window(AccountingTable::Totals).LineCount(); ++line)
            cells.push_back(At(AccountingTable::Totals, line, ChartColumn::Balance));
        return cells;
    }
    void Command(int id) { (void)m_book->MenuCommand(MenuCommandEvt(id, 0)); }
    // 1 when Shift+F9 leaves every derived cell as the postings left it.
    void ExpectRecalculationKeeps() {
        const std::vector<std::string> posted = Derived();
        Command(kCmdRecalculate);
        EXPECT_EQ(Derived(), posted);
    }

    MC* m_book = nullptr;
};
