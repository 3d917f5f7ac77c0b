// The period balances added up per account (DoubleEntryPeriod.cpp) against the same period with
// every amount stored one by one, on random journals of the double entry family: dates before,
// inside and after the period and none, VAT of both signs, cost allocations of both signs,
// unknown and '(' codes, zero amounts on accounts with openings. Both leave every cell of
// Accounts and every message, in order, alike; an amount that is no plain decimal makes the
// period store every amount as before.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using DE = DoubleEntryWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;

// Both ways of computing the period report with these same ids, otherwise their message lists
// could not be compared.
constexpr PeriodMessages kMessages = {kStrAccountNotFound, kStrVatAccountNotFound};

// A book on the door's doubles, filled from a seed with the cells as a file could hold them.
struct PeriodBook {
    // The same seed and odd flag must always build the same book, since one copy is summed and the
    // other stored. Each random draw therefore sits in its own statement, in a fixed order.
    PeriodBook(DE& book, unsigned seed, int odd)
        : accounts(book, AccountingTable::Accounts, DE::AccountsColumns(book.AmountDecimals()), A::Account),
          recordings(book, AccountingTable::Recordings, DE::RecordingsColumns(book.AmountDecimals())) {
        book.Parameters().SetText(DE::VatDebitAccountField, String("VATD"));
        // Seed 3 gets NOVAT, which is not among the accounts, so its VAT amounts lead to the
        // message for a missing VAT account.
        book.Parameters().SetText(DE::VatCreditAccountField, String(seed % 3 ? "VATC" : "NOVAT"));
        const char* codes[][2] = {{"VATD", ""}, {"VATC", "5.00"}, {"BANK", "100.00"}, {"COSTS", ""},
                                  {".100", "2.50"}, {",200", ""}, {"ZERO", "7.00"}};
        for (const auto& [code, aperture] : codes) {
            // The cells are set on the line itself, so the key index is refreshed after the loop;
            // the lookups by account code depend on it.
            Line& line = *accounts.Lines().AppendNew();
            Put(line, A::Account, code);
            Put(line, A::Aperture, aperture);
        }
        (void)accounts.GetTableData()->RefreshKeyIndex(1);
        std::mt19937 random(seed);
        const auto pick = [&random](auto& table) { return std::string(table[random() % std::size(table)]); };
        static const char* sides[] = {"BANK", "COSTS", "VATD", "NOWHERE", "(CASH)", ""};
        static const char* dates[] = {"", "20260115", "20260301", "20260415", "20260630", "20260701", "20261231"};
        static const char* vats[] = {"", "", "1.80", "-2.20"};
        static const char* allocations[] = {"", "", "100", "-100", "200", "-200"};
        for (int i = 0; i < 300; ++i) {
            Line& line = *recordings.Lines().AppendNew();
            Put(line, R::Date, pick(dates));
            Put(line, R::Debit, pick(sides));
            Put(line, R::Credit, pick(sides));
            // The range is -10000 to 189999 cents, that is -100.00 to 1899.99, so some amounts are
            // negative.
            const long cents = static_cast<long>(random() % 200000) - 10000;
            // Adding 100 and dropping the first digit keeps two decimals: 1905 cents give "19" and
            // "105" without its 1, so "19.05".
            std::string amount = std::to_string(cents / 100) + "." + std::to_string(100 + std::labs(cents) % 100).substr(1);
            // Integer division loses the sign between -99 and -1: -34 cents come out as "0.34" and
            // need the minus put back.
            if (cents < 0 && cents > -100) amount = "-" + amount;
            if (random() % 20 == 0) {
                amount = "0.00";
                Put(line, R::Debit, "ZERO");
            }
            if (random() % 8 == 0) amount = "";
            // The draw happens only when odd is set, so the journals for odd 0 and 1 differ even
            // with one seed. Both books of a comparison get the same flag and stay alike.
            if (odd && random() % 100 == 0) amount = "1e3";
            Put(line, R::Amount, amount);
            Put(line, R::VatAmount, pick(vats));
            Put(line, R::Allocation1, pick(allocations));
            Put(line, R::Allocation2, pick(allocations));
        }
    }
    // Straight into the line, as a file's cells are read.
    static void Put(Line& line, int columnId, const std::string& text) {
        // An empty text leaves the cell as it was instead of clearing it.
        if (!text.empty()) (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
    }
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (int i = 0; i < accounts.LineCount(); ++i)
            cells.emplace_back(std::as_const(*accounts.GetTableData()).Lines().At(i)->Cells().View());
        return cells;
    }

    SheetCellsDouble accounts, recordings;
};

// The period with every amount stored one by one, as the posting's split books it.
void StoreEveryAmount(DE& book, PeriodBook& cells, const String& begin, const String& end) {
    using namespace A;
    SheetCells* accounts = &cells.accounts;
    SheetCells* recordings = &cells.recordings;
    // The period columns must start empty, because every later step adds to what they hold.
    for (const int column : {PartialStart, PartialTrans, PartialEnd})
        (void)accounts->Lines().ClearColumn(column);
    const auto text = [](SheetCells* window, int line, int column) {
        String value;
        (void)window->GetCell(line, column, value);
        return value;
    };
    // The opening goes in first, so PartialStart is the opening plus whatever was recorded before
    // the period.
    for (int line = 0; line < accounts->LineCount(); ++line)
        DE::AddTo(accounts, line, PartialStart, text(accounts, line, Aperture), 1);
    for (int line = 0; line < recordings->LineCount(); ++line) {
        const String amount = text(recordings, line, R::Amount);
        const String date = text(recordings, line, R::Date);
        // An empty end sets no upper limit. An undated recording is never past the end.
        if (amount.isEmpty() || (!end.isEmpty() && !(date <= end))) continue;
        // With begin 20260301, a recording of 20260115 or without a date goes to the start column,
        // and one of 20260301 itself to the transactions. With no begin, everything goes to the
        // transactions.
        const int column = date < begin ? PartialStart : PartialTrans;
        const CellPos position(line, -1);
        // Books at once on the account found, adding for 1 and subtracting for 0, and returns
        // false when the code is not listed, which lets the caller decide on a message.
        const auto store = [&](const String& code, const String& value, int add) {
            const int target = accounts->FindLineByKey(code);
            if (target >= 0) DE::AddTo(accounts, target, column, value, add);
            return target >= 0;
        };
        // Empty codes and those starting with '(' get no message when they are not found. They are
        // still looked up first.
        const auto names = [](const String& code) { return !code.isEmpty() && code.CharAt(0) != '('; };
        const RecordingSplit split = book.SplitRecording(recordings, line);
        // VAT comes before debit and credit, and this order fixes the order of the messages, which
        // the test compares too.
        if (!split.vat.isEmpty() && !store(split.vatAccount, split.vat, 1))
            book.AddMessage(recordings, split.vatAccount, kMessages.vatAccountNotFound, position);
        if (!store(split.debitAccount, split.debitAmount, 1) && names(split.debitAccount))
            book.AddMessage(recordings, split.debitAccount, kMessages.accountNotFound, position);
        if (!store(split.creditAccount, split.creditAmount, 0) && names(split.creditAccount))
            book.AddMessage(recordings, split.creditAccount, kMessages.accountNotFound, position);
        // Allocations take the recording's whole amount, not the split one, and an unknown code is
        // passed over without a message. MarkCode changes the code in place, so it has to run
        // before the lookup; a nonzero result books the amount as a credit.
        for (const auto& [allocation, marker] : {std::pair{R::Allocation1, '.'}, std::pair{R::Allocation2, ','}}) {
            String code = text(recordings, line, allocation);
            if (code.isEmpty()) continue;
            const int credited = DE::MarkCode(code, marker);
            (void)store(code, amount, credited ? 0 : 1);
        }
    }
    // The end balance is start plus transactions, so it can only be formed once every recording
    // has been stored.
    for (int line = 0; line < accounts->LineCount(); ++line) {
        DE::AddTo(accounts, line, PartialEnd, text(accounts, line, PartialStart), 1);
        DE::AddTo(accounts, line, PartialEnd, text(accounts, line, PartialTrans), 1);
    }
}

// Two books with identical content go through the two computations for each mix of odd flag, seed
// and period, 2 x 3 x 4 = 24 in all. The periods cover both limits, either one alone and none.
TEST(PeriodSumsTest, AddedUpPeriodsLeaveWhatStoringEveryAmountLeaves) {
    const struct {
        const char* begin;
        const char* end;
    } periods[] = {{"", ""}, {"20260301", "20260630"}, {"20260415", ""}, {"", "20260415"}};
    for (const int odd : {0, 1}) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            for (const auto& period : periods) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", odd " << odd << ", " << period.begin << "-"
                                                  << period.end);
                DE summed(nullptr), stored(nullptr);
                PeriodBook summedBook(summed, seed, odd), storedBook(stored, seed, odd);
                summed.ComputePeriodBalances(String(period.begin), String(period.end), kMessages);
                StoreEveryAmount(stored, storedBook, String(period.begin), String(period.end));
                EXPECT_EQ(summedBook.Cells(), storedBook.Cells());
                EXPECT_EQ(summed.KeptMessages(), stored.KeptMessages());
                // Two empty lists would also be equal, so this makes sure that messages really
                // were compared.
                EXPECT_FALSE(summed.KeptMessages().empty());
            }
        }
    }
}

} // namespace
