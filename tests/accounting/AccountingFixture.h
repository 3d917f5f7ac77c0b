#pragma once
// A frame with the accounting applications registered: new accountings and charts come from the
// factory as the New command makes them, files are written and read through the shell. With the
// helpers that the applications' tests share: a column's settings in one line, the records of a
// saved file, the basic data dialog run by a script and the rebuild advices it leaves.
#include "tests/workbench/shell/FrameFixture.h"

#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingDataDialog.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/base/AccountingWorksheet.h"
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/ColumnSetList.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/files/RecordFile.h"
#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "core/text/TaggedText.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

struct SavedRecord {
    int code, level;
    std::string payload;
};

// A view of a table as the user sees it: its name (also its page heading) and visible columns.
struct ViewCase {
    int table, view;
    const char* name;
    std::vector<int> visible;
};

class AccountingTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RegisterAccountingApplications();
        m_frame->ChangeSize(Dimension(1000, 700));
        m_frame->Show();
    }

    // The lines of the information panel's list, and a row of its cells ("text|text|text", '!'
    // after a cell drawn in the warning colour).
    std::vector<std::string> List() const {
        InfoPanel* panel = m_frame->GetInfoPanel();
        std::vector<std::string> lines;
        for (int i = 0; i < panel->List().GetCount(); ++i)
            lines.push_back(panel->List().GetString(i));
        return lines;
    }
    std::string PanelRow(int row) const {
        std::string shown;
        for (int slot = 0; slot < 3; ++slot) {
            const InfoPanelCell& cell = m_frame->GetInfoPanel()->CellAt(row, slot);
            if (slot) shown += '|';
            if (cell.isUsed()) shown += cell.Text().View();
            if (cell.isUsed() && cell.ColorNumber() == 4) shown += '!';
        }
        return shown;
    }
    // Appends an example line of texts to an examples table.
    static void AddExample(LineList& examples, std::initializer_list<std::pair<int, const char*>> cells) {
        Line* line = examples.AppendNew();
        for (const auto& [column, text] : cells)
            ASSERT_EQ(line->SetCell(column, String(text), FieldFormat(FieldFormat::Text)), 0);
    }

    template <class Application> Application* New() {
        Worksheet* created =
            m_frame->NewWorksheetOfKind(Application::ClassGroup(), Application::ClassType(), Application::ClassVersion());
        auto* application = dynamic_cast<Application*>(created);
        EXPECT_NE(application, nullptr);
        return application;
    }
    // Writes the worksheet, removes it and reads the file back through the shell.
    template <class Application> Application* SaveAndReopen(Application* worksheet, const char* name) {
        EXPECT_EQ(m_frame->WriteWorksheet(PathOf(name), worksheet), 1);
        m_frame->RemoveWorksheet(worksheet);
        return dynamic_cast<Application*>(m_frame->LoadWorksheet(PathOf(name)));
    }

    // A report chart of the kind (ReportChartWorksheet or CurrencyReportChartWorksheet) with lines
    // of GR and GRT, written to the path and taken out of the frame.
    template <class Chart>
    void WriteChart(const String& path, std::initializer_list<std::pair<const char*, const char*>> lines) {
        Chart* chart = New<Chart>();
        SheetCells* table = chart->FindSheetWindow(AccountingTable::Chart);
        int line = 0;
        for (const auto& [group, totalGroup] : lines) {
            while (table->LineCount() <= line)
                ASSERT_EQ(table->AppendLine(), 1);
            ASSERT_EQ(table->SetCell(line, ChartColumn::Group, String(group), 0), 1);
            ASSERT_EQ(table->SetCell(line, ChartColumn::TotalGroup, String(totalGroup), 0), 1);
            ++line;
        }
        ASSERT_EQ(m_frame->WriteWorksheet(path, chart), 1);
        m_frame->RemoveWorksheet(chart);
    }

    static TableData& Table(const Worksheet* worksheet, int tableId) {
        return *worksheet->FindSheetWindow(tableId)->GetTableData();
    }
    static std::string Cell(const Worksheet* worksheet, int tableId, int line, int columnId) {
        String text;
        Table(worksheet, tableId).GetCell(line, columnId, text);
        return std::string(text.View());
    }
    // The ids of a column list in display order.
    static std::vector<int> Ids(const ColumnList& columns) {
        std::vector<int> ids;
        for (int i = 0; i < columns.Count(); ++i)
            ids.push_back(columns.ColumnAt(i)->GetId());
        return ids;
    }
    // The ids of the visible columns in display order.
    static std::vector<int> VisibleIds(const ColumnList& columns) {
        std::vector<int> ids;
        for (int i = 0; i < columns.Count(); ++i)
            if (columns.ColumnAt(i)->isVisible()) ids.push_back(columns.ColumnAt(i)->GetId());
        return ids;
    }
    // The eleven default Totals lines of the double entry family, protected: the two checks,
    // the class totals (class 1 named by classOneText) and their results, held in the reports and
    // in style 1 from line 2 on.
    static void ExpectDefaultTotals(const Worksheet* worksheet, const char* classOneText) {
        const struct {
            const char *group, *description, *totalGroup, *hold;
            int style;
        } lines[] = {
            {"", "Error in DEBIT-CREDIT difference (must be = 0)", "", "", 0},
            {"", "Difference in initial balances(must be = 0)", "", "", 0},
            {"1", classOneText, "UT1", "1", 1},
            {"2", "Total Liabilities", "UT1", "1", 1},
            {"UT1", "Income ( - Loss)", "DIFF", "1", 1},
            {"3", "Total Costs", "UT2", "1", 1},
            {"4", "Total Receipts", "UT2", "1", 1},
            {"UT2", "Loss ( - Income)", "DIFF", "1", 1},
            {"DIFF", "Difference must be = 0", "", "1", 1},
            {"5", "Total group 5", "", "1", 1},
            {"6", "Total group 6", "", "1", 1},
        };
        TableData& totals = Table(worksheet, 102);
        ASSERT_EQ(totals.LineCount(), 11);
        EXPECT_EQ(totals.isProtected(), 1);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(Cell(worksheet, 102, i, 31), lines[i].group) << i;
            EXPECT_EQ(Cell(worksheet, 102, i, 2), lines[i].description) << i;
            EXPECT_EQ(Cell(worksheet, 102, i, 33), lines[i].totalGroup) << i;
            EXPECT_EQ(Cell(worksheet, 102, i, 36), lines[i].hold) << i;
            EXPECT_EQ(totals.Lines().At(i)->FontStyle(), lines[i].style) << i;
        }
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(SystemPath(name), std::ios::binary);
        out << bytes;
    }
    // The column sets of a table window, or of a stored definition.
    static const ColumnSetList& Sets(const Worksheet* worksheet, int tableId) {
        if (const ViewSet* set = worksheet->FindViewSet(tableId)) return set->ColumnSets();
        return Table(worksheet, tableId).ColumnSets();
    }
    // The ids of the sets in their order.
    static std::vector<int> SetIds(const ColumnSetList& sets) {
        std::vector<int> ids;
        for (int i = 0; i < sets.Count(); ++i)
            ids.push_back(sets.GetIdAt(i));
        return ids;
    }
    static void ExpectViews(const Worksheet* worksheet, std::initializer_list<ViewCase> cases) {
        for (const ViewCase& c : cases) {
            const ColumnList* view = Sets(worksheet, c.table).Find(c.view);
            ASSERT_NE(view, nullptr) << c.table << "/" << c.view;
            EXPECT_EQ(std::string(view->Name().View()), c.name) << c.table << "/" << c.view;
            EXPECT_EQ(std::string(view->GetPageLayout().Text(1).View()), c.name) << c.table << "/" << c.view;
            EXPECT_EQ(VisibleIds(*view), c.visible) << c.table << "/" << c.view;
        }
    }
    // A column's settings in one line: id, type, maximum length, capitals, decimals, width, then
    // S system, P fixed protection, H hidden, B line break, and the alignment l, r or c.
    static std::string Settings(const Column& column) {
        const FieldFormat& format = column.GetFieldFormat();
        std::ostringstream out;
        out << column.GetId() << ' ' << format.Type() << ' ' << format.MaxLength() << ' ' << format.Capitals() << ' '
            << format.Decimals() << ' ' << column.Width() << ' ';
        out << (column.isSystem() ? "S" : "") << (column.isProtectionFixed() ? "P" : "")
            << (column.isVisible() ? "" : "H") << (column.isLineBreak() ? "B" : "") << "lrc"[column.Alignment()];
        return out.str();
    }
    static std::vector<std::string> AllSettings(const ColumnList& columns) {
        std::vector<std::string> all;
        for (int i = 0; i < columns.Count(); ++i)
            all.push_back(Settings(*columns.ColumnAt(i)));
        return all;
    }
    // Every record of a file, in order.
    std::vector<SavedRecord> Records(const char* name) {
        std::vector<SavedRecord> records;
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::ReadMode, 0)) return records;
        while (file.ReadRecord() && file.Code() != RecordFile::kEndCode)
            records.push_back({file.Code(), file.Level(), std::string(file.Payload().View())});
        (void)file.Close();
        return records;
    }
    // The payload of record 1 at the level of the worksheet's base data group; "absent" when none.
    std::string ParametersRecord(const char* name) {
        const std::vector<SavedRecord> records = Records(name);
        int level = -1;
        for (const SavedRecord& record : records) {
            if (record.code == Worksheet::kBaseDataCode) level = record.level;
            if (record.code == 1 && record.level == level) return record.payload;
        }
        return "absent";
    }
    static std::string Tagged(std::initializer_list<std::pair<int, const char*>> tags) {
        TaggedText text;
        for (const auto& [tag, value] : tags)
            (void)text.SetTag(tag, String(value));
        return std::string(text.View());
    }
    // Runs the basic data dialog with the script; the dialog's result.
    int Edit(AccountingWorksheet* book,
             const std::function<void(kit::test::DialogDriver&, DialogWindow&)>& script) {
        // The warning messages come in a dialog of their own, closed as read.
        m_onDialog = [&script](DialogWindow& dialog) {
            if (!dynamic_cast<AccountingDataDialog*>(&dialog)) return dialog.EndDlg(1);
            kit::test::DialogDriver driver(dialog);
            script(driver, dialog);
        };
        return book->EditBasicData();
    }
    int RebuildAdvices() const {
        int count = 0;
        for (const std::string& line : Messages())
            if (line.find(kit::ResourceString(kStrGlobalRebuildAdvice)) != std::string::npos) ++count;
        return count;
    }
    // Types a value into a cell as the editor commits it (one undo step), in the view that shows
    // the column, and goes back to view 1.
    static void TypeInView(SheetWindow* window, int view, int line, int columnId, const String& text) {
        ASSERT_EQ(window->SelectColumnSet(view), 1);
        int position = -1;
        ASSERT_EQ(window->DisplayColumns().FindPosition(columnId, position), 1) << columnId;
        (void)window->CommitEdit(CellPos(line, position), text);
        ASSERT_EQ(window->SelectColumnSet(1), 1);
    }
};
