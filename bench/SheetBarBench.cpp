// A repaint of the worksheet bar at its limits: ten open worksheets of ten windows each and an
// active window with twenty views. The bar draws at most 10 rows and the cells that fit its
// width, so a repaint costs the same whatever else the worksheets hold.
#include "bench/FrameBench.h"
#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"
#include "shell/MainWindow.h"
#include "shell/windows/SheetBar.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

MainWindow* g_frame = nullptr;

// A worksheet whose views 0 to 9 are the tables 100 to 109.
class TenTableWorksheet : public Worksheet {
public:
    using Worksheet::Worksheet;
    int TableIdOfView(int view) const override { return 100 + view; }
};

void FillFrame(MainWindow& frame) {
    for (int w = 0; w < SheetBar::kMaxWorksheets; ++w) {
        auto* worksheet = new TenTableWorksheet(&frame);
        worksheet->SetFileName(String(("/bench/BOOK" + std::to_string(w) + ".AC2").c_str()));
        for (int t = 0; t < 10; ++t) {
            std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
            window->SetTableId(100 + t);
            window->SetTitle(String(("T" + std::to_string(t)).c_str()));
            for (int v = 1; v <= SheetBar::kMaxViews; ++v) {
                ColumnList set;
                set.SetId(v);
                set.SetName(String(("V" + std::to_string(v)).c_str()), 0);
                window->GetTableData()->PutColumnSet(set);
            }
            window->GetTableData()->SelectColumnSet(1);
            worksheet->AddSheetWindow(std::move(window));
        }
        frame.AddWorksheet(worksheet);
    }
    frame.SetActiveSheetWindow(frame.OpenWorksheetAt(0)->FindGridWindow(100));
}

void BarRepaint(benchmark::State& state) {
    SheetBar& bar = *g_frame->GetSheetBar();
    bar.SetExpanded(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bar.RePaint();
        bar.Update();
    }
    state.counters["height"] = bar.ReservedHeight();
    state.counters["row"] = bar.RowHeight();
}

BENCHMARK(BarRepaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.ChangeSize(Dimension(1024, 768));
            frame.Show();
            FillFrame(frame);
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
