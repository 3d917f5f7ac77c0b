// The cash book's posting over a run of a user's work in its grid windows: after any seeded run
// of typed cells (the known categories, CAs, rates of both signs, amounts on either side), empty
// lines inserted, lines deleted, lines and blocks pasted, examples copied (F6 on Doc), lines
// copied from the line above and undos, in either VAT mode, every posted cell is what Shift+F9
// rebuilds and the categories with the VAT account add up to the last running cash balance.
#include "CashBookFrameFixture.h"

#include "core/table/LineList.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/CellSelection.h"

#include <random>
#include <string>
#include <vector>

namespace {

using namespace CashColumn;
namespace K = CategoryColumn;

constexpr int kTypedColumns[] = {Date, Doc, Description, Category, Credit, Debit, CostAllocation, VatPercent};
constexpr int kVatView = 2;

class CashBookInvariantTest : public CashBookFrameTest {
protected:
    void SetUp() override {
        CashBookFrameTest::SetUp();
        m_frame->SetWarningOn(0);
        Put(CashBookTable::Categories, 4, K::Category, "RENT");
    }
    // The book's mode and examples that carry the VAT of their rate in that mode, as examples
    // taken from the book's own recordings do.
    void SetMode(int included) {
        m_book->Parameters().SetFlag(CB::VatIncludedField, included);
        LineList examples;
        AddExample(examples, {{Doc, "FT"}, {Category, "FOOD"}, {Credit, "12.20"}, {VatPercent, "22"},
                              {VatAmount, included ? "2.20" : "2.68"}});
        AddExample(examples, {{Doc, "FT"}, {Category, "RENT"}, {Debit, "3"}, {CostAllocation, "SHOP"}});
        Table(m_book, CashBookTable::Recordings).SetExamples(examples);
    }
    // Types a value into a cell as the editor commits it (one undo step), in the view that shows it.
    void Type(int line, int columnId, const String& text) {
        TypeInView(m_recordings, columnId == VatPercent ? kVatView : 1, line, columnId, text);
    }
    static String RandomValue(int columnId, std::mt19937& random) {
        static const char* categories[] = {"FOOD", "RENT", "IVA"};
        static const char* allocations[] = {"", "SHOP"};
        static const char* percents[] = {"", "22", "-22", "10", "-100"};
        static const char* amounts[] = {"", "122", "0.5", "61.07", "1000"};
        static const char* docs[] = {"", "41", "FT", "A7"};
        const auto pick = [&random](auto& table) { return String(table[random() % std::size(table)]); };
        switch (columnId) {
        case Category: return pick(categories);
        case CostAllocation: return pick(allocations);
        case VatPercent: return pick(percents);
        case Credit:
        case Debit: return pick(amounts);
        case Doc: return pick(docs);
        case Date: return String(random() % 2 ? "20260315" : "");
        default: return String(random() % 2 ? "Freight" : "");
        }
    }
    void SelectLine(int line) {
        m_recordings->GoToCell(line, 0);
        m_recordings->Selection().Set(CellPos(line, 0), 1, 0);
    }
    // One random step of the user's work.
    void RandomStep(std::mt19937& random) {
        const int line = static_cast<int>(random() % m_recordings->LineCount());
        const int other = static_cast<int>(random() % m_recordings->LineCount());
        switch (random() % 10) {
        case 0:
            m_recordings->GoToCell(line, 0);
            m_recordings->InsertLines(random() % 2, 0);
            return;
        case 1:
            if (m_recordings->LineCount() < 2) return;
            SelectLine(line);
            m_recordings->DeleteLines();
            return;
        case 2:
            SelectLine(line);
            m_recordings->CopyLines();
            m_recordings->GoToCell(other, 0);
            m_recordings->PasteLines();
            return;
        case 3: {
            // A block of cells through the clipboard, from Category to Debit.
            CellSelection block(m_recordings);
            block.Set(CellPos(line, 3), 0, 0);
            block.Extend(CellPos(line, 5));
            block.Normalise();
            ASSERT_EQ(m_recordings->CopyToClipboard(block), 1);
            m_recordings->GoToCell(other, 3);
            (void)m_recordings->PasteClipboardText();
            return;
        }
        case 4: {
            m_answers.push_back(kMessBoxYes);
            String code("ft");
            (void)m_book->CellAction(m_recordings, line, Doc, code);
            m_answers.clear();
            return;
        }
        case 5:
            if (line == 0) return;
            m_recordings->GoToCell(line, 0);
            (void)m_recordings->FastCopy();
            return;
        case 6: m_frame->Undo(); return;
        default: {
            const int column = kTypedColumns[random() % std::size(kTypedColumns)];
            // An amount goes to a category, so that the cash stays in the categories.
            if ((column == Credit || column == Debit) && At(CashBookTable::Recordings, line, Category).empty())
                Type(line, Category, String("FOOD"));
            Type(line, column, RandomValue(column, random));
            return;
        }
        }
    }
    // Credit, Debit and Balance of every category line, the recordings' VAT amounts.
    std::vector<std::string> Posted() const {
        std::vector<std::string> cells;
        for (int line = 0; line < Table(m_book, CashBookTable::Categories).LineCount(); ++line) {
            if (At(CashBookTable::Categories, line, K::Category).empty()) continue;
            for (const int column : {K::Credit, K::Debit, K::Balance})
                cells.push_back(At(CashBookTable::Categories, line, column));
        }
        for (int line = 0; line < m_recordings->LineCount(); ++line)
            cells.push_back(At(CashBookTable::Recordings, line, VatAmount));
        return cells;
    }
    std::string CategoriesSum() const {
        long double sum = 0.0L;
        for (int line = 0; line < Table(m_book, CashBookTable::Categories).LineCount(); ++line) {
            const std::string code = At(CashBookTable::Categories, line, K::Category);
            if (!code.empty() && code[0] != '.')
                sum += String(At(CashBookTable::Categories, line, K::Balance).c_str()).ToReal();
        }
        return std::string(m_book->AmountText(sum).View());
    }
    void Recalculate() {
        MenuCommandEvt command(kCmdRecalculate, 1);
        ASSERT_EQ(m_book->MenuCommand(command), 1);
    }
};

TEST_F(CashBookInvariantTest, EveryRunOfTheUsersWorkPostsWhatShiftF9RebuildsAndAddsUpToTheCash) {
    for (const int included : {1, 0})
        for (const unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "included " << included << " seed " << seed);
            SetMode(included);
            Recalculate();
            std::mt19937 random(seed);
            for (int step = 0; step < 150; ++step)
                RandomStep(random);
            ASSERT_GT(m_recordings->LineCount(), 10);
            const std::vector<std::string> kept = Posted();
            Recalculate();
            EXPECT_EQ(Posted(), kept);
            EXPECT_EQ(CategoriesSum(),
                      At(CashBookTable::Recordings, m_recordings->LineCount() - 1, Balance));
        }
}

} // namespace
