// The double entry accounting's input aids in a frame: the panel of the recording under the
// cursor (its accounts, a negative balance in red, the debit-credit difference only while there
// is one) and the accounts and example lines listed while a code or a Doc is typed.
#include "DoubleEntryFrameFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/base/Color.h"
#include "kit/gui/TestSeams.h"
#include "shell/windows/InfoPanel.h"

#include <cstdio>

namespace {

using namespace RecordingColumn;

// Fills accounts and recordings in a real frame, calls the book's handlers for a moved cursor or
// typed text, and reads what the info panel then shows. The panel has two modes: rows of code,
// description and amount for the recording under the cursor, and a list of suggestions while
// something is typed. Row and List turn each mode into plain text, so an expectation covers order,
// padding and cuts together. RedPixels checks the painted result besides the colour stored in the
// cells.
class DoubleEntryAidsTest : public DoubleEntryFrameTest {
protected:
    void SetUp() override {
        DoubleEntryFrameTest::SetUp();
        // The VAT of a recording goes to these accounts; a test that uses a rate must also create
        // the account, or debit and credit would not balance.
        m_book->Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("VATD"));
        m_book->Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String("VATC"));
        m_panel = m_frame->GetInfoPanel();
        ASSERT_NE(m_panel, nullptr);
    }
    void Account(int line, const char* code, const char* description) {
        Put(AccountingTable::Accounts, line, AccountColumn::Account, code);
        Put(AccountingTable::Accounts, line, AccountColumn::Description, description);
    }
    // Calls the handler directly, so the panel is updated without a real cursor movement.
    void MoveTo(int line) { m_book->CursorMoved(&Window(AccountingTable::Recordings), CellPos(line, 0)); }
    void Type(int columnId, const char* text) {
        m_book->CellEdited(&Window(AccountingTable::Recordings), 0, columnId, String(text));
    }
    // A panel row as "code|description|amount", with "!" after a red amount.
    std::string Row(int row) const {
        // The separators are written for unused cells too, so an empty row reads as "||".
        std::string shown;
        for (int slot = 0; slot < 3; ++slot) {
            const InfoPanelCell& cell = m_panel->CellAt(row, slot);
            if (slot) shown += '|';
            if (cell.isUsed()) shown += cell.Text().View();
            if (cell.isUsed() && cell.ColorNumber() == 4) shown += '!';
        }
        return shown;
    }
    std::vector<std::string> List() {
        std::vector<std::string> lines;
        for (int i = 0; i < m_panel->List().GetCount(); ++i)
            lines.push_back(m_panel->List().GetString(i));
        return lines;
    }
    // Pixels of the panel drawn in pure red.
    int RedPixels() {
        // Pending events are handled first so that the panel is painted before its pixels are
        // read.
        kit::test::ProcessEvents(0);
        int red = 0;
        const Dimension size = m_panel->GetSize();
        for (int y = 0; y < size.Height(); ++y)
            for (int x = 0; x < size.Width(); ++x) {
                const Color pixel = kit::test::PixelAt(*m_panel, Point(x, y));
                // A range instead of an exact colour also counts pixels that are nearly pure red.
                if (pixel.Red() > 200 && pixel.Green() < 60 && pixel.Blue() < 60) ++red;
            }
        return red;
    }

    InfoPanel* m_panel = nullptr;
};

TEST_F(DoubleEntryAidsTest, ThePanelShowsTheRecordingsAccountsAndTheDifferenceOnlyWhileThereIsOne) {
    // VATD takes the 220.00 of VAT. Without this account the debit side would be short and row 0
    // would show a difference.
    Account(0, "VATD", "Vat paid");
    Account(1, "COSTS", "Costs");
    Account(2, "BANK", "Bank");
    Account(3, ".100", "Allocation");
    Put(AccountingTable::Recordings, 0, Debit, "COSTS");
    Put(AccountingTable::Recordings, 0, Credit, "BANK");
    Put(AccountingTable::Recordings, 0, VatPercent, "22");
    Put(AccountingTable::Recordings, 0, Amount, "1220");
    // The minus turns the allocation round, and the code is looked up as .100, with the mark of
    // the first allocation.
    Put(AccountingTable::Recordings, 0, Allocation1, "-100");
    MoveTo(0);
    EXPECT_EQ(m_panel->isListMode(), 0);
    EXPECT_EQ(Row(0), "||");
    // The debit account gets the net, 1220 / 1.22 = 1'000.00, while the credit account and the
    // allocation take the full 1'220.00.
    EXPECT_EQ(Row(1), "COSTS|Costs|1'000.00");
    EXPECT_EQ(Row(2), "BANK|Bank|-1'220.00!");
    EXPECT_EQ(Row(3), ".100|Allocation|-1'220.00!");
    EXPECT_EQ(Row(4), "||");
    EXPECT_GT(RedPixels(), 0);

    // A recording whose credit names no account leaves a difference; one without codes shows
    // only that.
    Put(AccountingTable::Recordings, 1, Debit, "COSTS");
    // With no credit account, these 50.00 stand on the debit side alone.
    Put(AccountingTable::Recordings, 1, Amount, "50");
    Put(AccountingTable::Recordings, 2, Doc, "1");
    // The difference belongs to the whole accounting, so it shows on a recording that has no
    // amount itself.
    MoveTo(2);
    EXPECT_EQ(Row(0), "DEBIT-CREDIT difference||50.00");
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(Row(row), "||") << row;
    EXPECT_EQ(RedPixels(), 0);

    // Without the Totals window the panel keeps what it showed.
    m_book->DeleteSheetWindow(AccountingTable::Totals);
    MoveTo(0);
    EXPECT_EQ(Row(0), "DEBIT-CREDIT difference||50.00");
    EXPECT_EQ(Row(1), "||");
}

TEST_F(DoubleEntryAidsTest, AtMostFiftyAccountsAreListedInTheirLinesOrder) {
    for (int i = 0; i < 60; ++i) {
        char code[8];
        // The codes run downwards from A59 to A00, so the order of the lines differs from the
        // alphabetical one.
        std::snprintf(code, sizeof code, "A%02d", 59 - i);
        Account(i, code, "Text");
    }
    Account(60, "ALONGERCODE1", "Long");
    Account(61, "B", "Other");
    // Lower case finds the capital codes. 61 accounts begin with A; the limit keeps the first
    // fifty lines, A59 to A10, and drops ALONGERCODE1.
    Type(Debit, "a");
    EXPECT_EQ(m_panel->isListMode(), 1);
    const std::vector<std::string> lines = List();
    ASSERT_EQ(lines.size(), 50u);
    // Codes are padded to eleven characters.
    EXPECT_EQ(lines.front(), "A59        Text");
    EXPECT_EQ(lines.back(), "A10        Text");
    Type(Credit, "along");
    // A code of twelve characters is neither cut nor given a space before its description.
    EXPECT_EQ(List(), std::vector<std::string>{"ALONGERCODE1Long"});
    // No match empties the list instead of leaving the previous one.
    Type(Credit, "X");
    EXPECT_TRUE(List().empty());
}

TEST_F(DoubleEntryAidsTest, TheAllocationsListOnlyTheirAccountsWithAMinusForTheirMark) {
    Account(0, "100", "Plain");
    Account(1, ".100", "First 100");
    Account(2, ".200", "First 200");
    Account(3, ",100", "Second 100");
    // Empty text matches every account with the dot, but neither the plain 100 nor the one with a
    // comma.
    Type(Allocation1, "");
    EXPECT_EQ(List(), (std::vector<std::string>{".100       First 100", ".200       First 200"}));
    // The minus is skipped in the comparison, so "-1" finds .100 by its 1.
    Type(Allocation1, "-1");
    EXPECT_EQ(List(), std::vector<std::string>{".100       First 100"});
    Type(Allocation2, "");
    EXPECT_EQ(List(), std::vector<std::string>{",100       Second 100"});
    // The debit column has no such restriction and lists marked accounts as well.
    Type(Debit, "");
    EXPECT_EQ(List().size(), 4u);
}

TEST_F(DoubleEntryAidsTest, DocSuggestionsComeOnlyFromTheExampleLines) {
    // This Doc stands in the journal itself and must not turn up among the suggestions.
    Put(AccountingTable::Recordings, 0, Doc, "INV");
    LineList& examples = Window(AccountingTable::Recordings).GetTableData()->ExampleLines();
    const struct {
        const char *doc, *description, *debit, *credit, *amount;
    } rows[] = {
        {"inv", "A description longer than forty characters, cut", "CUSTOMERS1", "SALES", "100.00"},
        {"INVOICE12", "Short", "C", "S", ""},
        {"PAY", "Payment", "BANK", "CUSTOMERS", "5.00"},
        {"", "Without doc", "BANK", "CASH", "1.00"},
    };
    for (const auto& row : rows) {
        auto line = std::make_unique<Line>();
        const std::pair<int, const char*> cells[] = {{Doc, row.doc}, {Description, row.description},
                                                     {Debit, row.debit}, {Credit, row.credit}, {Amount, row.amount}};
        for (const auto& [column, text] : cells)
            if (*text) {
                // Empty texts are left out, so those lines have no such cell at all.
                ASSERT_EQ(line->SetCell(column, String(text), FieldFormat()), 0);
            }
        ASSERT_EQ(examples.Insert(examples.Count(), std::move(line)), 1);
    }
    Type(Doc, "in");
    // The description is cut and padded to forty characters. The Doc is padded to eight but not
    // cut, so INVOICE12 runs straight into its description.
    EXPECT_EQ(List(), (std::vector<std::string>{
                          "INV     A description longer than forty characteCUSTOMERS1SALES     100.00",
                          "INVOICE12Short                                   C         S         ",
                      }));
    // An empty Doc suggests every example, including the one without a Doc.
    Type(Doc, "");
    EXPECT_EQ(List().size(), 4u);
    // The rule of the applications that list only examples with a Doc.
    const ExampleField fields[] = {{Doc, 8}, {Amount, 0}};
    // Naming the base class calls its version directly. The last argument drops the example
    // without a Doc, and the width 0 leaves the amount unpadded.
    m_book->AccountingWorksheet::SuggestExamples(&Window(AccountingTable::Recordings), String(), fields, 0, 1);
    EXPECT_EQ(List(), (std::vector<std::string>{"INV     100.00", "INVOICE12", "PAY     5.00"}));
}

} // namespace
