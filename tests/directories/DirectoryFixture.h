#pragma once
// A frame with the address book registered: new address books come from the factory as the New
// command makes them.
#include "tests/workbench/shell/FrameFixture.h"

#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/AddressesWorksheet.h"
#include "directories/DirectoryApplications.h"
#include "sheetview/SheetWindow.h"

class DirectoryTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RegisterDirectoryApplications();
        // A frame on the screen, so that the table windows paint into a real canvas.
        m_frame->ChangeSize(Dimension(1000, 700));
        m_frame->Show();
    }

    AddressesWorksheet* NewAddresses() {
        Worksheet* created = m_frame->NewWorksheetOfKind(400, 100, 100);
        auto* addresses = dynamic_cast<AddressesWorksheet*>(created);
        EXPECT_NE(addresses, nullptr);
        return addresses;
    }
    // A new directory of the kind (group 400) from the factory.
    DirectoryWorksheet* NewDirectory(int type) {
        auto* directory = dynamic_cast<DirectoryWorksheet*>(m_frame->NewWorksheetOfKind(400, type, 100));
        EXPECT_NE(directory, nullptr) << type;
        return directory;
    }
    // The grid window of table 100.
    static SheetWindow& MainGrid(DirectoryWorksheet* worksheet) {
        return *worksheet->FindGridWindow(DirectoryWorksheet::kMainTableId);
    }
    static TableData& Table(DirectoryWorksheet* worksheet) { return *worksheet->MainSheet()->GetTableData(); }
    // Stores the cells into line index of table 100 directly, appending lines as needed.
    static void PutLine(DirectoryWorksheet* worksheet, int index,
                        std::initializer_list<std::pair<int, const char*>> cells) {
        TableData& table = Table(worksheet);
        while (table.LineCount() <= index)
            table.AppendLine();
        Line* line = table.Lines().At(index);
        for (const auto& [id, text] : cells)
            ASSERT_EQ(line->SetCell(id, String(text), FieldFormat(FieldFormat::Text)), 0);
    }
    static std::string Cell(DirectoryWorksheet* worksheet, int index, int columnId) {
        String text;
        Table(worksheet).GetCell(index, columnId, text);
        return text.Text() ? text.Text() : "";
    }
};
