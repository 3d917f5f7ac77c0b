// The transactions' pass of the multicurrency recalculation added up (MulticurrencyPostingSums)
// against the same pass replayed store by store, on random journals over CHF, USD and EUR
// accounts: VAT of both signs and both modes, stale VAT amounts, lock stamps, cost allocations of
// both signs, '(' and empty codes, zero amounts on an account with an opening, foreign transactions
// between foreign and CHF accounts at their exchange. Both leave every cell of the four tables
// alike. A journal holding something the posting reports (an unknown account, a wrong exchange,
// an account or allocation in another currency, VAT outside CHF, a currency amount without
// amount, an amount no store keeps) is replayed, with the same cells and messages.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using MC = MulticurrencyWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// The multicurrency accounting that replays every transaction's store instead.
class ReplayingBook : public MC {
public:
    using MC::MC;

protected:
    int PostRecordingsAtOnce(SheetCells*, SheetCells*, SheetCells*, const std::function<void()>&) override {
        return 0;
    }
};

// The multicurrency accounting, counting the passes it added up.
class AddingBook : public MC {
public:
    using MC::MC;
    int addedPasses = 0;

protected:
    int PostRecordingsAtOnce(SheetCells* accounts, SheetCells* transactions, SheetCells* totals,
                             const std::function<void()>& step) override {
        const int added = MC::PostRecordingsAtOnce(accounts, transactions, totals, step);
        addedPasses += added;
        return added;
    }
};

// What a journal holds beyond what the sums follow.
enum Journal { Clean, Reported };

// A book on the door's doubles, filled from a seed with the cells as a file could hold them.
struct RandomBook {
    RandomBook(MC& book, unsigned seed, int included, Journal journal)
        : accounts(book, AccountingTable::Accounts, MC::AccountsColumns(book.AmountDecimals()), A::Account),
          transactions(book, AccountingTable::Recordings, MC::TransactionsColumns(book.AmountDecimals())),
          totals(book, AccountingTable::Totals, book.TotalsColumns(book.AmountDecimals()), ChartColumn::Group),
          exchanges(book, AccountingTable::Exchanges, MC::ExchangesColumns(), E::Code), m_book(book),
          m_journal(journal) {
        book.Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        book.Parameters().SetText(MC::VatDebitAccountField, String("VATD"));
        book.Parameters().SetText(MC::VatCreditAccountField, String("VATC"));
        book.Parameters().SetFlag(MC::VatIncludedField, included);
        book.Parameters().SetText(MC::ExchangeIncomeAccountField, String("COSTS"));
        book.Parameters().SetText(MC::ExchangeLossAccountField, String("COSTS"));
        for (const char* group : {"", "", "1", "2", "UT1", "3", "4", "UT2", "DIFF", "5", "6"})
            Put(*totals.Lines().AppendNew(), ChartColumn::Group, group);
        const char* rates[][4] = {{"USD", "1", "1.5500000000", "1.5"}, {"EUR", "100", "160.0000000000", "150"}};
        for (const auto& [code, mult, rate, opening] : rates) {
            Line& line = *exchanges.Lines().AppendNew();
            Put(line, E::Code, code);
            Put(line, E::Mult, mult);
            Put(line, E::Exchange, rate);
            Put(line, E::ApertureExchange, opening);
        }
        const char* codes[][4] = {{"VATD", "1", "CHF", ""},     {"VATC", "2", "CHF", ""},
                                  {"BANK", "1", "CHF", "1000"}, {"COSTS", "3", "CHF", ""},
                                  {"USD1", "1", "USD", "500"},  {"USD2", "2", "USD", ""},
                                  {"EUR1", "2", "EUR", "300"},  {".100", "5", "CHF", "10"},
                                  {",200", "6", "CHF", ""},     {",300", "6", "USD", ""},
                                  {"ZERO", "1", "CHF", "5"}};
        for (const auto& [code, accountClass, currency, opening] : codes) {
            Line& line = *accounts.Lines().AppendNew();
            Put(line, A::Account, code);
            Put(line, A::Class, accountClass);
            Put(line, A::Currency, currency);
            Put(line, A::ApertureCurrency, opening);
        }
        (void)exchanges.GetTableData()->RefreshKeyIndex(1);
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i)
            AddTransaction(random);
    }

    void AddTransaction(std::mt19937& random) {
        const auto pick = [&random](auto& table) { return std::string(table[random() % std::size(table)]); };
        static const char* basicCodes[] = {"BANK", "COSTS", "VATD", "(CASH)", ""};
        static const char* percents[] = {"", "", "8", "-8", "2.5"};
        static const char* allocations[] = {"", "", "100", "-100", "200", "-200"};
        Line& line = *transactions.Lines().AppendNew();
        const long cents = static_cast<long>(random() % 2000000) - 100000;
        std::string amount = Decimal(cents);
        if (random() % 40 == 0) amount = "0.00";
        const int foreign = random() % 3 == 0;
        if (!foreign) {
            // VAT only between two accounts: a side without one is in no currency.
            const std::string debit = pick(basicCodes), credit = pick(basicCodes);
            Put(line, R::Debit, debit);
            Put(line, R::Credit, credit);
            Put(line, R::Currency, "CHF");
            if (Names(debit) && Names(credit)) Put(line, R::VatPercent, pick(percents));
            if (random() % 4 == 0) Put(line, R::VatAmount, "3.33");
        } else {
            // Between accounts of the currency or CHF, at the currency's exchange.
            const int usd = random() % 2;
            const char* sides[][3] = {{"USD1", "USD2", "BANK"}, {"EUR1", "BANK", "(X)"}};
            Put(line, R::Debit, sides[usd ? 0 : 1][random() % 3]);
            Put(line, R::Credit, sides[usd ? 0 : 1][random() % 3]);
            const char* rates[][3] = {{"1.55", "1.5", "1.5321"}, {"160", "158.25", "161.5"}};
            const String exchange(rates[usd ? 0 : 1][random() % 3]);
            String converted(amount.c_str());
            (void)m_book.ConvertToBasic(String(usd ? "1" : "100"), exchange, converted);
            Put(line, R::Currency, usd ? "USD" : "EUR");
            Put(line, R::CurrencyAmount, amount);
            Put(line, R::Exchange, std::string(exchange.View()));
            amount = std::string(converted.View());
        }
        // An account only zero amounts reach keeps its opening, its cells stored again all the same.
        if (amount == "0.00" && random() % 2) Put(line, R::Debit, "ZERO");
        Put(line, R::Amount, amount);
        Put(line, R::Allocation1, pick(allocations));
        Put(line, R::Allocation2, pick(allocations));
        if (random() % 5 == 0) {
            Put(line, R::LockDate, "20260101");
            Put(line, R::LockTime, "10:00:00:000");
            if (random() % 2) line.SetProtection(Line::Locked);
        }
        if (m_journal == Reported && random() % 30 == 0) Report(line, random);
    }
    // One thing the posting reports.
    static void Report(Line& line, std::mt19937& random) {
        switch (random() % 7) {
        case 0:
            Put(line, R::Debit, "NOWHERE");
            return;
        case 1:
            Put(line, R::Amount, "1.00"); // a wrong exchange, or none at all
            Put(line, R::CurrencyAmount, "5.00");
            Put(line, R::Currency, "USD");
            return;
        case 2:
            Put(line, R::Currency, "USD"); // the EUR account in a USD transaction
            Put(line, R::Debit, "EUR1");
            Put(line, R::CurrencyAmount, "1.00");
            Put(line, R::Exchange, "1.55");
            Put(line, R::Amount, "1.55");
            return;
        case 3:
            Put(line, R::Allocation2, "300");
            return;
        case 4:
            Put(line, R::Debit, "USD1"); // VAT on a foreign account
            Put(line, R::VatPercent, "8");
            return;
        case 5:
            Put(line, R::Amount, "");
            Put(line, R::CurrencyAmount, "7.00");
            Put(line, R::Currency, "USD");
            return;
        default:
            Put(line, R::Amount, "1e3");
            return;
        }
    }
    static int Names(const std::string& code) { return !code.empty() && code[0] != '('; }
    static std::string Decimal(long cents) {
        const long magnitude = cents < 0 ? -cents : cents;
        return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
               std::to_string(100 + magnitude % 100).substr(1);
    }
    // Straight into the line, as a file's cells are read.
    static void Put(Line& line, int columnId, const std::string& text) {
        if (text.empty())
            (void)line.ClearCell(columnId);
        else
            (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
    }
    // Every cell of the four tables, line by line, in their stored order.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (const SheetCellsDouble* table : {&accounts, &transactions, &totals, &exchanges})
            for (int i = 0; i < table->LineCount(); ++i)
                cells.emplace_back(std::as_const(*table->GetTableData()).Lines().At(i)->Cells().View());
        return cells;
    }

    SheetCellsDouble accounts, transactions, totals, exchanges;
    MC& m_book;
    Journal m_journal;
};

void Recalculate(MC& book) {
    MenuCommandEvt command(kCmdRecalculate, 0);
    ASSERT_EQ(book.MenuCommand(command), 1);
}

TEST(MulticurrencyPostingSumsTest, AddedUpTransactionsLeaveWhatTheReplayLeaves) {
    for (const Journal journal : {Clean, Reported}) {
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            for (const int included : {1, 0}) {
                SCOPED_TRACE(::testing::Message() << "journal " << journal << ", seed " << seed << ", VAT included "
                                                  << included);
                AddingBook added(nullptr);
                ReplayingBook replayed(nullptr);
                RandomBook addedBook(added, seed, included, journal);
                RandomBook replayedBook(replayed, seed, included, journal);
                ASSERT_EQ(addedBook.Cells(), replayedBook.Cells());
                Recalculate(added);
                Recalculate(replayed);
                EXPECT_EQ(addedBook.Cells(), replayedBook.Cells());
                EXPECT_EQ(added.KeptMessages(), replayed.KeptMessages());
                EXPECT_EQ(added.addedPasses, journal == Clean ? 1 : 0);
                if (journal == Clean) {
                    EXPECT_TRUE(added.KeptMessages().empty());
                }
                EXPECT_EQ(addedBook.transactions.isModified(), replayedBook.transactions.isModified());
            }
        }
    }
}

} // namespace
