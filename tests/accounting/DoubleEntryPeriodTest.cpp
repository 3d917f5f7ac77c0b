// The period balances of the double entry accounting on the door's doubles: which recordings
// fall before, inside and after the period, the sides and VAT as the posting books them, the
// cost allocations' signs, and over an open period the end equal to the Balance.
#include "tests/accounting/PostingFixture.h"

#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"

#include <random>
#include <vector>

namespace {

using namespace AccountColumn;

// The texts for a code without an account and for a missing VAT account, in that order. The test
// of unknown codes checks both wordings, so exchanging the two ids would make it fail.
constexpr PeriodMessages kMessages = {kStrAccountNotFound, kStrVatAccountNotFound};

class DoubleEntryPeriodTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        AddAccounts({{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"}, {".100", ""}, {",200", "5"}});
    }
    void Period(const char* begin, const char* end) {
        m_book.ComputePeriodBalances(String(begin), String(end), kMessages);
    }
    // Debits COSTS and credits BANK without VAT, so the amount appears unchanged on both accounts
    // with opposite signs. The date is stored after the posting, since it matters to the period
    // and not to the balances.
    int Dated(const char* date, const char* amount) {
        const int line = Record("COSTS", "BANK", "", amount);
        Store(line, RecordingColumn::Date, date);
        return line;
    }
    // Partial start, Partial trans. and Partial end of the account.
    std::vector<std::string> Partials(const char* code) {
        return {AccountCell(code, PartialStart), AccountCell(code, PartialTrans), AccountCell(code, PartialEnd)};
    }
    using Partial = std::vector<std::string>;
};

TEST_F(DoubleEntryPeriodTest, RecordingsFallBeforeInsideOrAfterThePeriodByTheirDates) {
    // An opening balance on COSTS, which must land in the partial start whatever the period is.
    ASSERT_EQ(m_accounts->SetCell(2, Aperture, String("1000"), 0), 1);
    // The amounts are powers of two, so any sum tells which recordings it holds: 17 can only be 1
    // and 16. Two dates are the first and last day of the period used below, and one recording has
    // no date.
    Dated("20240131", "1");
    Dated("20240201", "2");
    Dated("20240229", "4");
    Dated("20240301", "8");
    Dated("", "16");
    // An empty Amount takes no part, whatever VAT amount its line holds.
    const int empty = Record("COSTS", "BANK", "", "");
    // Writes to the line itself, past the posting, and here success is 0 where the table's SetCell
    // gives 1. If the line took part, its 5.00 would disturb the VATD cells, which are expected to
    // stay empty.
    ASSERT_EQ(m_recordings->Lines().At(empty)->SetCell(RecordingColumn::VatAmount, String("5.00"), FieldFormat()), 0);
    // Both limits belong to the period: the first case has 2 + 4 = 6 inside, 1000 + 1 + 16 = 1017
    // at the start and 1023 at the end, with the 8 left out as later. An undated recording counts
    // as before a given begin. With an empty begin nothing is before, so the start is just the
    // opening and the 16 moves into the period.
    const struct {
        const char *begin, *end;
        Partial costs, bank;
    } cases[] = {
        {"20240201", "20240229", {"1017.00", "6.00", "1023.00"}, {"-17.00", "-6.00", "-23.00"}},
        {"", "20240229", {"1000.00", "23.00", "1023.00"}, {"", "-23.00", "-23.00"}},
        {"20240201", "", {"1017.00", "14.00", "1031.00"}, {"-17.00", "-14.00", "-31.00"}},
        {"", "", {"1000.00", "31.00", "1031.00"}, {"", "-31.00", "-31.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + "-" + c.end);
        Period(c.begin, c.end);
        EXPECT_EQ(Partials("COSTS"), c.costs);
        EXPECT_EQ(Partials("BANK"), c.bank);
        EXPECT_EQ(Partials("VATD"), (Partial{"", "", ""}));
    }
    EXPECT_TRUE(m_book.KeptMessages().empty());
    // Four computations in a row must leave the accounts table with no hold open.
    EXPECT_EQ(m_accounts->HoldDepth(), 0);
}

TEST_F(DoubleEntryPeriodTest, VatAndCostAllocationsBookAsThePostingBooksThem) {
    // With 22 percent included, 122 splits into 100 and 22. With -22 the VAT goes to VATC and BANK
    // gets the 100. Not included, the VAT is added on top: 122 * 0.22 = 26.84, so BANK gets
    // 148.84. Allocations take the whole 122, and their sign picks the side: 100 debits .100 and
    // -200 credits ,200.
    const struct {
        const char *percent, *allocation1, *allocation2;
        int included;
        Partial costs, bank, vatDebit, vatCredit, first, second;
    } cases[] = {
        {"22", "", "", 1, {"", "100.00", "100.00"}, {"", "-122.00", "-122.00"}, {"", "22.00", "22.00"},
         {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"-22", "", "", 1, {"", "122.00", "122.00"}, {"", "-100.00", "-100.00"}, {"", "", ""},
         {"", "-22.00", "-22.00"}, {"", "", ""}, {"", "", ""}},
        {"22", "", "", 0, {"", "122.00", "122.00"}, {"", "-148.84", "-148.84"}, {"", "26.84", "26.84"},
         {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"", "100", "-200", 1, {"", "122.00", "122.00"}, {"", "-122.00", "-122.00"}, {"", "", ""}, {"", "", ""},
         {"", "122.00", "122.00"}, {"", "-122.00", "-122.00"}},
        {"", "-100", "200", 1, {"", "122.00", "122.00"}, {"", "-122.00", "-122.00"}, {"", "", ""}, {"", "", ""},
         {"", "-122.00", "-122.00"}, {"", "122.00", "122.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.percent) + "/" + c.allocation1 + "/" + c.allocation2);
        SetUp();
        AddAccounts({{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"}, {".100", ""}, {",200", "5"}});
        // The flag must be set before the recording is stored, because the posting splits the
        // amount at that moment and the Balance compared below comes from it.
        m_book.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, c.included);
        const int line = Record("COSTS", "BANK", c.percent, "122");
        Store(line, RecordingColumn::Allocation1, c.allocation1);
        Store(line, RecordingColumn::Allocation2, c.allocation2);
        Period("", "");
        EXPECT_EQ(Partials("COSTS"), c.costs);
        EXPECT_EQ(Partials("BANK"), c.bank);
        EXPECT_EQ(Partials("VATD"), c.vatDebit);
        EXPECT_EQ(Partials("VATC"), c.vatCredit);
        EXPECT_EQ(Partials(".100"), c.first);
        EXPECT_EQ(Partials(",200"), c.second);
        for (const char* code : {"COSTS", "BANK", "VATD", "VATC", ".100", ",200"})
            EXPECT_EQ(AccountCell(code, PartialEnd), AccountCell(code, Balance)) << code;
    }
}

TEST_F(DoubleEntryPeriodTest, CodesNoAccountHasAreReportedAndTheRestIsBooked) {
    Record("NOWHERE", "BANK", "", "10");
    Record("(CASH)", "", "", "20");
    // Changed only after two recordings without VAT, so just the next one meets the missing VAT
    // account.
    m_book.Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("MISSING"));
    Record("COSTS", "(X)", "22", "122");
    // The posting has already kept messages of its own about these codes. Counting them first lets
    // the comparison see only what the period computation adds.
    const std::size_t posted = m_book.KeptMessages().size();
    Period("", "");
    // One message for each bad code, in the order of the recordings. (CASH), (X) and the empty
    // side are passed over silently. BANK still gets its 10 and COSTS the net 100, although the 22
    // of VAT finds no account.
    EXPECT_EQ(std::vector<String>(m_book.KeptMessages().begin() + static_cast<long>(posted), m_book.KeptMessages().end()),
              (std::vector<String>{"\"NOWHERE\" Account not found", "\"MISSING\" VAT account not found"}));
    EXPECT_EQ(Partials("BANK"), (Partial{"", "-10.00", "-10.00"}));
    EXPECT_EQ(Partials("COSTS"), (Partial{"", "100.00", "100.00"}));
}

// Over an open period the end of every account is its Balance, for any journal the posting
// keeps: VAT of both signs, both kinds of allocation, codes no account has and codes in
// parentheses, openings, and a group total line that takes no part.
TEST_F(DoubleEntryPeriodTest, AnOpenPeriodEndsAtTheBalanceOfEveryAccount) {
    // VATC and ,200 are not among the codes but are still reached, through the negative percentage
    // and through allocation 200. Allocation 7 has no account in either form.
    static const char* codes[] = {"VATD", "COSTS", "BANK", ".100", "NOWHERE", "(CASH)", ""};
    static const char* percents[] = {"", "22", "10", "-22"};
    static const char* allocations[] = {"", "100", "-100", "200", "-200", "7"};
    // Fixed seeds make a failure repeatable with the same compiler. The order in which the
    // arguments of Record are drawn is left open by C++, so another compiler may build a different
    // journal; the check has to hold for any.
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SetUp();
        AddAccounts({{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"}, {".100", ""}, {",200", "5"}});
        ASSERT_EQ(m_accounts->AppendLine(), 1);
        // This line has a group total and neither code nor class, and stands last, so the openings
        // drawn from the first six lines cannot hit it.
        ASSERT_EQ(m_accounts->SetCell(m_accounts->LineCount() - 1, TotalGroup, String("T"), 0), 1);
        std::mt19937 random(seed);
        // Takes the array by reference, so std::size sees its length; a table passed as a pointer
        // would not compile.
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        for (int i = 0; i < 80; ++i) {
            // Between 0 and 999.99, written with six decimals: a draw of 12345 becomes
            // "123.450000", which the amount column has to round to its own decimals.
            const String amount(std::to_string(random() % 100000 / 100.0).c_str());
            const int line = Record(pick(codes), pick(codes), pick(percents), amount.Text());
            Store(line, RecordingColumn::Allocation1, pick(allocations));
            Store(line, RecordingColumn::Allocation2, pick(allocations));
            if (i % 10 == 0) {
                // Openings are changed between recordings, so the Balance is built up in mixed
                // order while the period computation starts from the finished journal.
                ASSERT_EQ(m_accounts->SetCell(random() % 6, Aperture, amount, 0), 1);
            }
        }
        Period("", "");
        for (int line = 0; line < m_accounts->LineCount(); ++line) {
            if (!Cell(*m_accounts, line, TotalGroup).empty()) continue;
            EXPECT_EQ(Cell(*m_accounts, line, PartialEnd), Cell(*m_accounts, line, Balance))
                << Cell(*m_accounts, line, Account);
        }
    }
}

TEST_F(DoubleEntryPeriodTest, ANewPeriodReplacesTheOldAndTheRecalculationEmptiesIt) {
    Dated("20240131", "1");
    Dated("20240301", "8");
    Period("", "");
    Period("20240201", "");
    // The first run left 9.00 as movement. Adding to it would give more than the 8.00 expected
    // here, so the old values must be cleared before the new period is booked.
    EXPECT_EQ(Partials("COSTS"), (Partial{"1.00", "8.00", "9.00"}));
    // Period figures are not restored by a recalculation: the command empties the three columns,
    // and the period has to be computed again to see them.
    MenuCommandEvt recalculate(kCmdRecalculate, 0);
    ASSERT_EQ(m_book.MenuCommand(recalculate), 1);
    EXPECT_EQ(Partials("COSTS"), (Partial{"", "", ""}));
}

} // namespace
