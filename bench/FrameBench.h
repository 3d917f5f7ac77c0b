#pragma once
// The main routine of the benchmarks that need the program's windows: the base services, an
// offscreen application with the program's resources and one main frame. The frame's settings
// file, and whatever the benchmarks write, go into a folder of the run's own, removed at the end.
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetKind.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class MainWindow;
namespace kit::test {
class DialogDriver;
}

// Runs the benchmarks of the program with one frame. `setUp` prepares the frame (size, printing
// device, kinds, globals) before they run; `tearDown` lets go of what the benchmarks made before
// the frame goes. Returns the program's exit code.
int RunFrameBenchmarks(int argc, char** argv, const std::function<void(MainWindow&)>& setUp,
                       const std::function<void()>& tearDown = {});

// The run's own folder while the benchmarks run.
const std::string& BenchFolder();

// A plain worksheet of a kind of the benchmark's own, which the frame's reader makes again for
// files of that kind once RegisterBenchKind has registered it.
class BenchKindWorksheet : public Worksheet {
public:
    BenchKindWorksheet(MainWindow* owner, const WorksheetKind& kind);
};
void RegisterBenchKind(const WorksheetKind& kind);

// Gives the worksheet one table window (table id 1) of `lines` lines of `columns` text cells,
// each holding a number of its own.
void AddBenchTable(Worksheet& worksheet, int lines, int columns);

// Every dialog that opens from now on is answered by the function; message boxes with Yes.
void AnswerDialogs(std::function<void(kit::test::DialogDriver&)> answer);

// A grid window with its worksheet, made once per table size by a grid benchmark (filling a
// million lines takes longer than the figures).
struct BenchGrid {
    std::unique_ptr<Worksheet> worksheet;
    std::unique_ptr<SheetWindow> window;
};

// Runs grid benchmarks on a shown frame of 1400 x 1000; the grids they make go before the frame.
int RunGridBenchmarks(int argc, char** argv);
// While they run: the frame, and the grids by a key of the benchmark's choice (its table size).
MainWindow& BenchFrame();
std::map<int, BenchGrid>& BenchGrids();
