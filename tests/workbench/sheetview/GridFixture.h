#pragma once
// A fixture for the grid window on the offscreen platform with fixed text metrics (characters 7
// pixels wide, texts 10 high: the heading row is 12 high and a one-row line 15): a main frame, the
// plain test worksheet and one shown grid window whose table has columns of given pixel widths and
// a number of lines. The window records the areas it was asked to expose, and the image of its
// grid can be taken to compare a partial repaint with a full one.
#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "tests/workbench/support/TestWorksheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ProbeWindow : public SheetWindow {
public:
    using SheetWindow::SheetWindow;
    std::vector<Rectangle> exposed;

protected:
    long Expose(const ExposeEvt& event) override {
        exposed.push_back(event.GetExposedArea());
        return SheetWindow::Expose(event);
    }
};

struct ColumnDefinition {
    int id;
    int width;
    int type = FieldFormat::Text;
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::test::UseFixedTextMetrics(7, 10);
        // A message shown in a dialog is answered at once.
        kit::test::SetModalHandler([this](kit::test::ModalRequest&) { ++m_modalRuns; });
        m_frame = std::make_unique<MainWindow>();
        m_frame->ChangeSize(Dimension(900, 700));
        m_frame->Show();
        m_worksheet = std::make_unique<TestWorksheet>(m_frame.get());
    }
    void TearDown() override {
        m_window.reset();
        m_worksheet.reset();
        m_frame.reset();
        kit::test::SetModalHandler(nullptr);
        kit::test::UseFontTextMetrics();
    }

    // A shown window of the given canvas size with the columns and lines (cells empty).
    ProbeWindow& MakeWindow(const std::vector<ColumnDefinition>& columns, int lines,
                            Dimension canvas = {400, 300}) {
        m_window = std::make_unique<ProbeWindow>(m_worksheet.get(), nullptr);
        m_window->SetEditorActive(0); // the grid starts at the canvas top
        SetColumns(columns);
        for (int i = 0; i < lines; ++i)
            m_window->GetTableData()->AppendLine();
        m_window->Show();
        const Dimension outer = m_window->GetSize();
        const Rectangle inner = m_window->CanvasRect();
        m_window->ChangeSize(
            Dimension(canvas.width + outer.width - inner.width, canvas.height + outer.height - inner.height));
        m_window->Scroller().UpdateVerticalRange();
        RepaintNow();
        return *m_window;
    }
    void SetColumns(const std::vector<ColumnDefinition>& columns) {
        ColumnList set(String("View"));
        set.SetId(1);
        for (const ColumnDefinition& definition : columns) {
            const std::string name = "C" + std::to_string(definition.id);
            set.InsertColumn(Column(name.c_str(), definition.id, FieldFormat(definition.type), 0), -1);
        }
        ColumnSetList sets;
        sets.Put(set);
        sets.Select(1);
        TableData& table = *m_window->GetTableData();
        table.SetColumnSets(sets);
        for (int p = 0; p < static_cast<int>(columns.size()); ++p) {
            Column column;
            table.GetDisplayColumnAt(p, column);
            column.SetPixelWidth(columns[p].width);
            table.SetDisplayColumnAt(p, column);
        }
        m_window->Scroller().UpdateHorizontalRange();
    }
    void RepaintNow() {
        m_window->RePaint();
        m_window->Update();
        m_window->exposed.clear();
    }
    // The pixels of the window's grid, row by row.
    std::vector<Color> GridImage() const {
        const Rectangle grid = m_window->Layout().GridRect();
        std::vector<Color> pixels;
        pixels.reserve(static_cast<size_t>(grid.width) * grid.height);
        for (int y = grid.Top(); y < grid.Bottom(); ++y)
            for (int x = grid.Left(); x < grid.Right(); ++x)
                pixels.push_back(kit::test::PixelAt(*m_window, {x, y}));
        return pixels;
    }
    // The first pixel where the images differ, as text; empty when they are equal.
    std::string FirstDifference(const std::vector<Color>& a, const std::vector<Color>& b) const {
        const Rectangle grid = m_window->Layout().GridRect();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (!(a[i] == b[i]))
                return "(" + std::to_string(grid.x + static_cast<int>(i) % grid.width) + ", " +
                       std::to_string(grid.y + static_cast<int>(i) / grid.width) + ")";
        return a.size() == b.size() ? "" : "size";
    }
    static std::string Text(const String& s) { return s.isEmpty() ? std::string() : std::string(s.Text()); }
    Color At(int x, int y) const { return kit::test::PixelAt(*m_window, {x, y}); }
    void Set(int line, int columnId, const char* text) {
        String value(text);
        (void)m_window->GetTableData()->Lines().At(line)->SetCell(columnId, value, FieldFormat());
        m_window->Cursor().Reload(); // the cursor cell shows the new value too
    }

    std::unique_ptr<MainWindow> m_frame;
    std::unique_ptr<TestWorksheet> m_worksheet;
    std::unique_ptr<ProbeWindow> m_window;
    int m_modalRuns = 0;
};
