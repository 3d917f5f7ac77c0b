// The double entry posting over a run of a user's work in its grid windows: after any seeded run
// of edits of every column of the recordings (known, unknown, '(' and cost allocation codes, VAT
// of both signs), empty lines inserted, lines deleted, blocks and lines pasted, examples copied
// (F6 on Doc), lines copied from the line above, undos, and Aperture and Class edits of the
// accounts, every derived cell (the accounts' movements and Balance but of the group total lines,
// the recordings' VAT amount, every Totals Balance) is, byte for byte, what Shift+F9 rebuilds.
// A change of the VAT mode posts nothing: the cells drift until Shift+F9 mends them.
#include "DoubleEntryFrameFixture.h"

#include "accounting/base/AccountingTables.h"
#include "core/table/LineList.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/CellSelection.h"

#include <random>
#include <string>
#include <vector>

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;

// The columns of a recording a user types, VAT perc. (in the VAT view) included.
constexpr int kTypedColumns[] = {R::Date,   R::Doc,         R::Description, R::Debit,     R::Credit,
                                 R::Amount, R::Allocation1, R::Allocation2, R::VatPercent};

class DoubleEntryInvariantTest : public DoubleEntryFrameTest {
protected:
    void SetUp() override {
        DoubleEntryFrameTest::SetUp();
        m_frame->SetWarningOn(0);
        m_book->Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("VATD"));
        m_book->Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String("VATC"));
        const char* accounts[][4] = {{"VATD", "1", "", "T"}, {"VATC", "2", "", "T"}, {"BANK", "1", "1000", "T"},
                                     {"COSTS", "3", "", ""}, {"SALES", "4", "", ""}, {".100", "3", "", ""},
                                     {",200", "", "", ""},   {"EQUITY", "2", "-1000", ""}};
        int line = 0;
        for (const auto& [code, accountClass, aperture, group] : accounts) {
            Put(AccountingTable::Accounts, line, A::Account, code);
            if (*accountClass) Put(AccountingTable::Accounts, line, A::Class, accountClass);
            if (*aperture) Put(AccountingTable::Accounts, line, A::Aperture, aperture);
            if (*group) Put(AccountingTable::Accounts, line, A::Group, group);
            ++line;
        }
        Put(AccountingTable::Accounts, line, A::TotalGroup, "T");
        LineList examples;
        AddExample(examples, {{R::Doc, "FT"}, {R::Debit, "COSTS"}, {R::Credit, "BANK"}, {R::Amount, "12.20"}});
        AddExample(examples, {{R::Doc, "FT"}, {R::Debit, "VATD"}, {R::Credit, "NOWHERE"}, {R::Amount, "3"}});
        Table(m_book, AccountingTable::Recordings).SetExamples(examples);
        m_recordings = m_book->FindGridWindow(AccountingTable::Recordings);
        m_accounts = m_book->FindGridWindow(AccountingTable::Accounts);
    }
    // Types a value as the editor commits it, VAT perc. in the VAT view.
    static void Type(SheetWindow* window, int line, int columnId, const String& text) {
        const int vat = columnId == R::VatPercent && window->TableId() == AccountingTable::Recordings;
        TypeInView(window, vat ? 4 : 1, line, columnId, text);
    }
    static String RandomValue(int columnId, std::mt19937& random) {
        static const char* codes[] = {"BANK", "COSTS", "SALES", "VATD", "BANK", "COSTS", "NOWHERE", "(CASH", ".,X", ""};
        static const char* percents[] = {"", "22", "-22", "10", "7.5"};
        static const char* allocations[] = {"", "100", "-100", "200", "-200", "7"};
        static const char* docs[] = {"", "41", "FT", "A7"};
        const auto pick = [&random](auto& table) { return String(table[random() % std::size(table)]); };
        switch (columnId) {
        case R::Debit:
        case R::Credit: return pick(codes);
        case R::VatPercent: return pick(percents);
        case R::Allocation1:
        case R::Allocation2: return pick(allocations);
        case R::Doc: return pick(docs);
        case R::Date: return String(random() % 2 ? "20260315" : "");
        case R::Description: return String(random() % 2 ? "Freight" : "");
        default: return String(std::to_string(static_cast<int>(random() % 200000) - 20000).c_str());
        }
    }
    void SelectLine(SheetWindow* window, int line) {
        window->GoToCell(line, 0);
        window->Selection().Set(CellPos(line, 0), 1, 0);
    }
    // One random step of the user's work.
    void RandomStep(std::mt19937& random) {
        SheetWindow* window = m_recordings;
        const int line = static_cast<int>(random() % window->LineCount());
        const int other = static_cast<int>(random() % window->LineCount());
        switch (random() % 12) {
        case 0:
            window->GoToCell(line, 0);
            window->InsertLines(random() % 2, 0);
            return;
        case 1:
            if (window->LineCount() < 2) return;
            SelectLine(window, line);
            window->DeleteLines();
            return;
        case 2:
            // Whole lines copied and pasted before another line.
            SelectLine(window, line);
            window->CopyLines();
            window->GoToCell(other, 0);
            window->PasteLines();
            return;
        case 3: {
            // A block of cells through the clipboard, from Debit to CA1.
            CellSelection block(window);
            block.Set(CellPos(line, 3), 0, 0);
            block.Extend(CellPos(line, 6));
            block.Normalise();
            ASSERT_EQ(window->CopyToClipboard(block), 1);
            window->GoToCell(other, 3);
            (void)window->PasteClipboardText();
            return;
        }
        case 4: {
            // F6 on Doc: the examples of "FT" copied in at the line.
            m_answers.push_back(kMessBoxYes);
            String code("ft");
            (void)m_book->CellAction(window, line, R::Doc, code);
            m_answers.clear();
            return;
        }
        case 5:
            if (line == 0) return;
            window->GoToCell(line, 0);
            (void)window->FastCopy();
            return;
        case 6: m_frame->Undo(); return;
        case 7: {
            const int account = static_cast<int>(random() % 8);
            if (random() % 2) Type(m_accounts, account, A::Aperture, RandomValue(R::Amount, random));
            else Type(m_accounts, account, A::Class, String(std::to_string(random() % 6).c_str()));
            return;
        }
        default: {
            const int column = kTypedColumns[random() % std::size(kTypedColumns)];
            Type(window, line, column, RandomValue(column, random));
            return;
        }
        }
    }
    // The cells the posting keeps: Accounts 8, 9, 10 but of the group total lines, Recordings 10,
    // Totals 34.
    std::vector<std::string> Derived() const {
        std::vector<std::string> cells;
        const int accounts = Table(m_book, AccountingTable::Accounts).LineCount();
        for (int line = 0; line < accounts; ++line) {
            if (!Cell(m_book, AccountingTable::Accounts, line, A::TotalGroup).empty()) continue;
            for (const int column : {A::DebitTrans, A::CreditTrans, A::Balance})
                cells.push_back(Cell(m_book, AccountingTable::Accounts, line, column));
        }
        for (int line = 0; line < Table(m_book, AccountingTable::Recordings).LineCount(); ++line)
            cells.push_back(Cell(m_book, AccountingTable::Recordings, line, R::VatAmount));
        for (int line = 0; line < Table(m_book, AccountingTable::Totals).LineCount(); ++line)
            cells.push_back(Cell(m_book, AccountingTable::Totals, line, ChartColumn::Balance));
        return cells;
    }
    void Recalculate() {
        MenuCommandEvt command(kCmdRecalculate, 1);
        ASSERT_EQ(m_book->MenuCommand(command), 1);
    }

    SheetWindow* m_recordings = nullptr;
    SheetWindow* m_accounts = nullptr;
};

TEST_F(DoubleEntryInvariantTest, EveryRunOfTheUsersWorkLeavesWhatShiftF9Rebuilds) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        for (int step = 0; step < 150; ++step)
            RandomStep(random);
        ASSERT_GT(m_recordings->LineCount(), 10);
        const std::vector<std::string> kept = Derived();
        Recalculate();
        EXPECT_EQ(Derived(), kept);
    }
}

TEST_F(DoubleEntryInvariantTest, AChangeOfTheVatModeDriftsUntilShiftF9) {
    for (const char* percent : {"22", "-22", "10"}) {
        const int line = m_recordings->LineCount() - 1;
        Type(m_recordings, line, R::Debit, String("COSTS"));
        Type(m_recordings, line, R::Credit, String("BANK"));
        Type(m_recordings, line, R::VatPercent, String(percent));
        Type(m_recordings, line, R::Amount, String("122"));
        ASSERT_EQ(m_recordings->AppendLine(), 1);
    }
    m_book->Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, 0);
    const std::vector<std::string> drifted = Derived();
    Recalculate();
    const std::vector<std::string> mended = Derived();
    EXPECT_NE(mended, drifted);
    EXPECT_EQ(Cell(m_book, AccountingTable::Recordings, 0, R::VatAmount), "26.84");
    Recalculate();
    EXPECT_EQ(Derived(), mended);
    // Typed again, a recording posts in the new mode what Shift+F9 gives.
    Type(m_recordings, 1, R::Amount, String("100"));
    const std::vector<std::string> kept = Derived();
    Recalculate();
    EXPECT_EQ(Derived(), kept);
}

} // namespace
