// The single entry's posting over a run of a user's work in its grid windows: after every step of
// a seeded run of typed cells (known accounts and categories on either side, CAs, rates of both
// signs, amounts), empty lines inserted, lines deleted, lines pasted, examples copied (F6 on Doc),
// lines copied from the line above and undos, in either VAT mode, the Difference is 0, and at the
// end every posted cell is what Shift+F9 rebuilds, with the automatic calculation on or off.
#include "SingleEntryFrameFixture.h"

#include "core/table/LineList.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/CellSelection.h"

#include <random>
#include <string>
#include <vector>

namespace {

using namespace TransactionColumn;
namespace K = SingleChart;
namespace T = SingleEntryTable;

constexpr int kTypedColumns[] = {Date,          Doc,          Description, Amount, CreditAccount,
                                 DebitAccount,  Category,     CostAllocation, VatPercent};
constexpr int kVatView = 3;

class SingleEntryInvariantTest : public SingleEntryFrameTest {
protected:
    void SetUp() override {
        SingleEntryFrameTest::SetUp();
        m_frame->SetWarningOn(0);
        Put(T::Categories, 3, K::Code, "RENT");
    }
    // The book's mode and examples that carry the VAT of their rate in that mode, as examples
    // taken from the book's own transactions do.
    void SetMode(int included) {
        m_book->Parameters().SetFlag(SE::VatIncludedField, included);
        LineList examples;
        AddExample(examples, {{Doc, "FT"}, {Category, "FOOD"}, {CreditAccount, "BANK"}, {Amount, "12.20"},
                              {VatPercent, "22"}, {Vat, included ? "2.20" : "2.68"}});
        AddExample(examples, {{Doc, "FT"}, {Category, "RENT"}, {DebitAccount, "CASH"}, {Amount, "3"},
                              {CostAllocation, "SHOP"}});
        Table(m_book, T::Transactions).SetExamples(examples);
    }
    // Types a value into a cell as the editor commits it (one undo step), in the view that shows it.
    void Type(int line, int columnId, const String& text) {
        TypeInView(m_transactions, columnId == VatPercent ? kVatView : 1, line, columnId, text);
    }
    static String RandomValue(int columnId, std::mt19937& random) {
        static const char* accounts[] = {"", "BANK", "CASH", "IVA"};
        static const char* categories[] = {"FOOD", "RENT"};
        static const char* allocations[] = {"", "SHOP"};
        static const char* percents[] = {"", "22", "-22", "10", "-100"};
        static const char* amounts[] = {"", "122", "0.5", "61.07", "1000"};
        static const char* docs[] = {"", "41", "FT"};
        const auto pick = [&random](auto& table) { return String(table[random() % std::size(table)]); };
        switch (columnId) {
        case CreditAccount:
        case DebitAccount: return pick(accounts);
        case Category: return pick(categories);
        case CostAllocation: return pick(allocations);
        case VatPercent: return pick(percents);
        case Amount: return pick(amounts);
        case Doc: return pick(docs);
        case Date: return String(random() % 2 ? "20260315" : "");
        default: return String(random() % 2 ? "Freight" : "");
        }
    }
    void SelectLine(int line) {
        m_transactions->GoToCell(line, 0);
        m_transactions->Selection().Set(CellPos(line, 0), 1, 0);
    }
    // One random step of the user's work.
    void RandomStep(std::mt19937& random) {
        const int line = static_cast<int>(random() % m_transactions->LineCount());
        const int other = static_cast<int>(random() % m_transactions->LineCount());
        const unsigned kind = random() % 9;
        lastKind = kind;
        switch (kind) {
        case 0:
            m_transactions->GoToCell(line, 0);
            m_transactions->InsertLines(random() % 2, 0);
            return;
        case 1:
            if (m_transactions->LineCount() < 2) return;
            SelectLine(line);
            m_transactions->DeleteLines();
            return;
        case 2:
            SelectLine(line);
            m_transactions->CopyLines();
            m_transactions->GoToCell(other, 0);
            m_transactions->PasteLines();
            return;
        case 3: {
            m_answers.push_back(kMessBoxYes);
            String code("ft");
            (void)m_book->CellAction(m_transactions, line, Doc, code);
            m_answers.clear();
            return;
        }
        case 4:
            if (line == 0) return;
            m_transactions->GoToCell(line, 0);
            (void)m_transactions->FastCopy();
            return;
        case 5: m_frame->Undo(); return;
        default: {
            const int column = kTypedColumns[random() % std::size(kTypedColumns)];
            // A transaction is complete: it names its category before anything posts.
            if (At(T::Transactions, line, Category).empty()) Type(line, Category, RandomValue(Category, random));
            Type(line, column, RandomValue(column, random));
            return;
        }
        }
    }
    unsigned lastKind = 0;
    // Credit, Debit and Balance of every coded chart line, the transactions' VAT amounts.
    std::vector<std::string> Posted() const {
        std::vector<std::string> cells;
        for (const int table : {T::Accounts, T::Categories})
            for (int line = 0; line < Table(m_book, table).LineCount(); ++line) {
                if (At(table, line, K::Code).empty()) continue; // a group total, which F9 writes
                for (const int column : {K::Credit, K::Debit, K::Balance})
                    cells.push_back(At(table, line, column));
            }
        for (int line = 0; line < m_transactions->LineCount(); ++line)
            cells.push_back(At(T::Transactions, line, Vat));
        return cells;
    }
    void Recalculate() {
        MenuCommandEvt command(kCmdRecalculate, 1);
        ASSERT_EQ(m_book->MenuCommand(command), 1);
    }
};

TEST_F(SingleEntryInvariantTest, EveryStepLeavesNoDifferenceAndPostsWhatShiftF9Rebuilds) {
    for (const int included : {1, 0})
        for (const unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "included " << included << " seed " << seed);
            SetMode(included);
            Recalculate();
            std::mt19937 random(seed);
            for (int step = 0; step < 150; ++step) {
                RandomStep(random);
                ASSERT_EQ(Difference(), "") << "step " << step << " kind " << lastKind;
            }
            ASSERT_GT(m_transactions->LineCount(), 10);
            const std::vector<std::string> kept = Posted();
            Recalculate();
            EXPECT_EQ(Posted(), kept);
            // The rebuild forces the automatic calculation on, whatever the tables' flags.
            for (const int table : {T::Accounts, T::Categories, T::Transactions})
                m_book->FindSheetWindow(table)->SetAutoCalculate(0);
            Recalculate();
            EXPECT_EQ(Posted(), kept);
            for (const int table : {T::Accounts, T::Categories, T::Transactions}) {
                EXPECT_EQ(m_book->FindSheetWindow(table)->isAutoCalculate(), 0) << table;
                m_book->FindSheetWindow(table)->SetAutoCalculate(1);
            }
        }
}

} // namespace
