#pragma once
// A fixture for printing a grid window's table on a recording printing device with fixed text
// metrics (characters 7 dots wide, texts 10 high: B is 10 and a one-row line 15). The device
// has 254 dots per inch, so one dot is one tenth of a millimetre and layouts print as stored.
// The table has text columns of given stored widths and lines whose column-1 cell reads "L<n>".
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "tests/workbench/sheetview/GridFixture.h"

#include <memory>
#include <string>
#include <vector>

class PrintTest : public GridTest {
protected:
    static constexpr int kB = 10;
    static constexpr int kDpi = 254;

    void SetUp() override {
        GridTest::SetUp();
        kit::test::SetModalHandler([this](kit::test::ModalRequest& request) { boxes.push_back(request); });
        UseRecordingDevice({400, 70});
    }

    void UseRecordingDevice(Dimension page, int dpiX = kDpi, int dpiY = kDpi) {
        UseDevice(kit::test::MakeRecordingDevice(page, dpiX, dpiY));
    }
    void UseDevice(std::unique_ptr<PrintingDevice> device) {
        m_device = device.get();
        m_frame->SetPrintingDevice(device.release());
    }
    const kit::test::PrintRecord& Record() const { return kit::test::RecordOf(*m_device); }

    // No heading, no margins: the first line's top lies at B.
    static PageLayout BareLayout() {
        PageLayout layout;
        for (int side = 0; side < PageLayout::SideCount; ++side)
            layout.SetMargin(side, 0);
        for (int part = 0; part < PageLayout::PrintPartCount; ++part)
            layout.SetPrinted(part, 0);
        return layout;
    }

    // A window whose shown view has the layout and text columns 1, 2, ... of the stored widths.
    SheetWindow& MakeTable(int lines, const PageLayout& layout, const std::vector<int>& widths = {300}) {
        MakeWindow({{1, 100}}, lines);
        ColumnList set(String("View"));
        set.SetId(1);
        for (size_t i = 0; i < widths.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            const std::string name = "C" + std::to_string(id);
            set.InsertColumn(Column(name.c_str(), id, FieldFormat(FieldFormat::Text), widths[i]), -1);
        }
        set.SetPageLayout(layout);
        ColumnSetList sets;
        sets.Put(set);
        sets.Select(1);
        m_window->GetTableData()->SetColumnSets(sets);
        for (int i = 0; i < lines; ++i)
            Set(i, 1, ("L" + std::to_string(i)).c_str());
        return *m_window;
    }
    Line& LineAt(int line) { return *m_window->GetTableData()->Lines().At(line); }

    // The column-1 cells printed on each page, as line numbers.
    std::vector<std::vector<int>> PrintedLines() const {
        std::vector<std::vector<int>> pages;
        for (const kit::test::PrintedPage& page : Record().pages) {
            std::vector<int> lines;
            for (const std::string& text : page.Texts())
                if (text.size() > 1 && text[0] == 'L') lines.push_back(std::stoi(text.substr(1)));
            pages.push_back(lines);
        }
        return pages;
    }
    std::vector<int> PageNumbers() const {
        std::vector<int> numbers;
        for (const kit::test::PrintedPage& page : Record().pages)
            numbers.push_back(page.number);
        return numbers;
    }
    // The first text item of a page equal to text; null when there is none.
    static const kit::test::PrintedItem* FindText(const kit::test::PrintedPage& page,
                                                  const std::string& text) {
        for (const kit::test::PrintedItem& item : page.items)
            if (item.kind == kit::test::PrintedItem::Text && item.text == text) return &item;
        return nullptr;
    }
    int BoxCount(kit::test::ModalRequest::Kind kind) const {
        int count = 0;
        for (const kit::test::ModalRequest& box : boxes)
            count += box.GetKind() == kind;
        return count;
    }

    PrintingDevice* m_device = nullptr;
    std::vector<kit::test::ModalRequest> boxes;
};
