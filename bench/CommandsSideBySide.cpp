// The commands' part of the side-by-side benchmark (bench/side-by-side): the grid window's import,
// export and sort commands run as the menu runs them, offscreen, with their dialogs answered by the
// test seams, on a grid of the ten columns of the generated file. One step per process, so that
// the first touch of memory counts:
//
//     commands_side_by_side <import|export|sort> <input.csv> <work directory>
//
// prints one line per figure: its name, its value and a note. Every step but the import first
// imports the file untimed. The export's bytes are compared with the input's, the sort's order is
// checked line by line, and each step reports the lines it ended with.
#include "bench/FrameBench.h"
#include "bench/SideBySideTable.h"
#include "core/BaseServices.h"
#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/base/NationalCollation.h"
#include "kit/gui/App.h"
#include "kit/gui/TestSeams.h"
#include "resources/ProgramResources.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace side_by_side;

// The dialogs' controls: the file name, the format list and OK of the import and export dialog;
// the key lists and the descending buttons of the sort dialog.
constexpr int kFileNameEntry = 11;
constexpr int kFormatList = 13;
constexpr int kOk = 1;
constexpr int kFirstKeyList = 14;
constexpr int kFirstDescending = 20;
constexpr int kCsvEntry = 1; // the comma-separated format's line in the format list

long ResidentKb() {
    return MemoryKb("VmRSS:");
}

std::unique_ptr<SheetWindow> MakeGrid(Worksheet& worksheet) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    TableData& table = *window->GetTableData();
    table.PutColumnSet(Columns());
    table.SelectColumnSet(1);
    window->Show();
    window->ChangeSize(Dimension(800, 600));
    return window;
}

void AnswerFile(const std::string& path) {
    AnswerDialogs([path](kit::test::DialogDriver& d) {
        d.Type(kFileNameEntry, path.c_str());
        d.Select(kFormatList, kCsvEntry);
        d.Click(kOk);
    });
}

std::string Lines(const SheetWindow& window) {
    return std::to_string(window.LineCount()) + " lines";
}

// 1 when no line comes before the one above it by the sort's keys: the name by the national
// comparison, then the amount descending, then the date.
int isSorted(const TableData& table) {
    String above[3], below[3];
    const int ids[3] = {2, 3, 4};
    for (int r = 0; r < table.LineCount(); ++r) {
        for (int k = 0; k < 3; ++k)
            table.GetCell(r, ids[k], below[k]);
        if (r > 0) {
            const int name = kit::CompareNational(above[0].View(), below[0].View());
            const long double amountAbove = above[1].ToReal(), amountBelow = below[1].ToReal();
            if (name > 0) return 0;
            if (name == 0 && amountAbove < amountBelow) return 0;
            if (name == 0 && amountAbove == amountBelow && above[2].ToReal() > below[2].ToReal()) return 0;
        }
        for (int k = 0; k < 3; ++k)
            above[k] = below[k];
    }
    return 1;
}

int Run(const std::string& step, const std::string& input, const std::string& work, MainWindow& frame) {
    Worksheet worksheet(&frame);
    std::unique_ptr<SheetWindow> grid = MakeGrid(worksheet);
    AnswerFile(input);
    const long before = ResidentKb();
    auto start = std::chrono::steady_clock::now();
    grid->ImportData();
    if (step == "import") {
        Report("import-command", Seconds(start), Lines(*grid));
        Report("resident-mb", static_cast<double>(ResidentKb() - before) / 1024.0, "with the table open");
    } else if (step == "export") {
        const std::string exported = work + "/command-export.csv";
        AnswerFile(exported);
        start = std::chrono::steady_clock::now();
        grid->ExportData();
        const double seconds = Seconds(start);
        Report("export-command", seconds, FileBytes(exported) == FileBytes(input) ? "identical" : "DIFFERENT");
    } else if (step == "sort") {
        AnswerDialogs([](kit::test::DialogDriver& d) {
            for (int k = 0; k < 3; ++k)
                d.Select(kFirstKeyList + k, 2 + k);
            d.Click(kFirstDescending + 1);
            d.Click(kOk);
        });
        start = std::chrono::steady_clock::now();
        grid->SortLines();
        const double seconds = Seconds(start);
        Report("sort-command", seconds, Lines(*grid) + (isSorted(*grid->GetTableData()) ? " sorted" : " UNSORTED"));
    } else {
        std::fprintf(stderr, "unknown step %s\n", step.c_str());
        return 64;
    }
    kit::test::SetModalHandler(nullptr);
    grid.reset();
    frame.GetUndoHistory().Clear();
    frame.ClearMessages();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <import|export|sort> <input.csv> <work directory>\n", argv[0]);
        return 64;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string folder = (std::filesystem::temp_directory_path() / "lumera-commands-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    int result = 0;
    {
        BaseServices services(argv[0]);
        App app(argc, argv, [](int) {});
        RegisterProgramResources();
        MainWindow frame;
        frame.ChangeSize(Dimension(1000, 800));
        frame.Show();
        result = Run(argv[1], argv[2], argv[3], frame);
    }
    std::filesystem::remove_all(folder);
    return result;
}
