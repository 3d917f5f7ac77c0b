#pragma once
// A frame with the accounting applications registered: new accountings and charts come from the
// factory as the New command makes them, files are written and read through the shell.
#include "tests/workbench/shell/FrameFixture.h"

#include "accounting/AccountingApplications.h"
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"

#include <fstream>
#include <string>
#include <vector>

class AccountingTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RegisterAccountingApplications();
        m_frame->ChangeSize(Dimension(1000, 700));
        m_frame->Show();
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
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(SystemPath(name), std::ios::binary);
        out << bytes;
    }
};
