/*
 * Brings up the services, the application and one frame in a fixed order, runs the registered
 * benchmarks between the caller's setUp and tearDown, and then takes everything down in reverse.
 * The grid variant is a layer over this: it keeps its map of grids on its own stack and publishes
 * pointers to the map and the frame, so BenchFrame and BenchGrids may be called only between those
 * two callbacks. The remaining functions help benchmarks to fill tables, register worksheet kinds
 * and answer dialogs.
 */
#include "bench/FrameBench.h"

#include "core/BaseServices.h"
#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/gui/App.h"
#include "kit/gui/TestSeams.h"
#include "resources/ProgramResources.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

std::string g_folder;
MainWindow* g_frame = nullptr;
std::map<int, BenchGrid>* g_grids = nullptr;

} // namespace

const std::string& BenchFolder() {
    return g_folder;
}

int RunFrameBenchmarks(int argc, char** argv, const std::function<void(MainWindow&)>& setUp,
                       const std::function<void()>& tearDown) {
    // The final 0 keeps a platform already set in the environment, whereas the two settings
    // folders below are overwritten.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_folder = (std::filesystem::temp_directory_path() / "lumera-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so g_folder holds the real name from here on.
    if (!mkdtemp(g_folder.data())) return 1;
    setenv("XDG_CONFIG_HOME", g_folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", g_folder.c_str(), 1);
    {
        // This scope ends before the folder is removed, so the frame, the application and the
        // services, destroyed in that order, still find it.
        BaseServices services(argv[0]);
        App app(argc, argv, [](int) {});
        RegisterProgramResources();
        MainWindow frame;
        setUp(frame);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Calling an empty std::function would throw, and tearDown is empty by default.
        if (tearDown) tearDown();
    }
    std::filesystem::remove_all(g_folder);
    return 0;
}

BenchKindWorksheet::BenchKindWorksheet(MainWindow* owner, const WorksheetKind& kind) : Worksheet(owner) {
    SetGroup(kind.group);
    SetType(kind.type);
    SetVersion(kind.version);
}

void RegisterBenchKind(const WorksheetKind& kind) {
    (void)RegisterWorksheetKind(kind.group, kind.type, kind.version,
                                [kind](MainWindow* owner) -> std::unique_ptr<Worksheet> {
                                    // The lambda holds its own copy of the kind, because the
                                    // reader may call it long after the caller's has gone.
                                    return std::make_unique<BenchKindWorksheet>(owner, kind);
                                });
}

void AddBenchTable(Worksheet& worksheet, int lines, int columns) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    window->SetTableId(1);
    TableData& table = *window->GetTableData();
    ColumnList set;
    set.SetId(1);
    for (int id = 1; id <= columns; ++id)
        set.InsertColumn(Column(("c" + std::to_string(id)).c_str(), id, FieldFormat(FieldFormat::Text), 100),
                         -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        for (int id = 1; id <= columns; ++id)
            (void)line->SetCell(id, String(std::to_string(i * columns + id).c_str()), text);
    }
    worksheet.AddSheetWindow(std::move(window));
}

int RunGridBenchmarks(int argc, char** argv) {
    std::map<int, BenchGrid> grids;
    return RunFrameBenchmarks(
        argc, argv,
        [&](MainWindow& frame) {
            frame.ChangeSize(Dimension(1400, 1000));
            frame.Show();
            g_frame = &frame;
            g_grids = &grids;
        },
        [&] {
            // The map outlives the frame, so it is emptied here while the frame still exists; each
            // entry drops its window before its worksheet.
            grids.clear();
            g_grids = nullptr;
            g_frame = nullptr;
        });
}

void AnswerDialogs(std::function<void(kit::test::DialogDriver&)> answer) {
    // The handler keeps a copy of the function and stays in place until another SetModalHandler
    // call replaces it.
    kit::test::SetModalHandler([answer](kit::test::ModalRequest& request) {
        if (request.GetKind() != kit::test::ModalRequest::DialogRun) {
            request.SetResult(6);
            return;
        }
        kit::test::DialogDriver driver(*request.Dialog());
        answer(driver);
    });
}

MainWindow& BenchFrame() {
    return *g_frame;
}

std::map<int, BenchGrid>& BenchGrids() {
    return *g_grids;
}
