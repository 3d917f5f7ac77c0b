// The commands' part of the side-by-side benchmark (bench/side-by-side): the grid window's import,
// export and sort commands and the frame's save and open of a worksheet file, run as the menu runs
// them, offscreen, with their dialogs answered by the test seams, on a grid of the ten columns of
// the generated file keyed by the first. One step per process, so that the first touch of memory
// counts:
//
//     commands_side_by_side <step> <input.csv> <work directory>
//
// with the steps import, export, sort (by three keys), sort-ascii (by the key column, its order
// written to command-sort-c1.txt for the comparison with SQLite's), lines (whole lines built and
// appended) and cells (the same lines stored cell by cell through the store path), save (writes
// command.ac2) and open (reads it back, in a fresh process, to the first painted grid, and asks
// the key index once). Each prints one line per figure: its name, its value and a note. Every step
// but import, lines, cells and open first imports the file untimed. The export's bytes are
// compared with the input's, the sort's order is checked line by line and against std::sort with
// the national comparison, and each step reports the lines it ended with.
#include "bench/FrameBench.h"
#include "bench/side-by-side/SideBySideTable.h"
#include "core/BaseServices.h"
#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/base/NationalCollation.h"
#include "kit/gui/App.h"
#include "kit/gui/TestSeams.h"
#include "resources/ProgramResources.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
constexpr int kKeyColumn = 1;
constexpr WorksheetKind kBenchKind{981, 981, 100};

long ResidentKb() {
    return MemoryKb("VmRSS:");
}

std::string WorksheetPath(const std::string& work) {
    return work + "/command.ac2";
}

void ShowGrid(SheetWindow& grid) {
    grid.Show();
    grid.ChangeSize(Dimension(800, 600));
}

// A worksheet of the frame with one grid window (table 1) of the ten columns.
SheetWindow* NewGrid(MainWindow& frame) {
    auto* worksheet = new BenchKindWorksheet(&frame, kBenchKind);
    std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
    window->SetTableId(1);
    TableData& table = *window->GetTableData();
    table.PutColumnSet(Columns());
    table.SelectColumnSet(1);
    table.SetKeyColumn(kKeyColumn);
    SheetWindow* grid = window.get();
    (void)worksheet->AddSheetWindow(std::move(window));
    (void)frame.AddWorksheet(worksheet);
    ShowGrid(*grid);
    return grid;
}

void AnswerFile(const std::string& path) {
    AnswerDialogs([path](kit::test::DialogDriver& d) {
        d.Type(kFileNameEntry, path.c_str());
        d.Select(kFormatList, kCsvEntry);
        d.Click(kOk);
    });
}

// The sort dialog's answer: a key list entry (the column's position plus one) per key.
void AnswerSort(std::vector<int> columns, int descendingKey) {
    AnswerDialogs([columns, descendingKey](kit::test::DialogDriver& d) {
        for (std::size_t k = 0; k < columns.size(); ++k)
            d.Select(kFirstKeyList + static_cast<int>(k), columns[k]);
        if (descendingKey >= 0) d.Click(kFirstDescending + descendingKey);
        d.Click(kOk);
    });
}

std::string Lines(int count) {
    return std::to_string(count) + " lines";
}

std::vector<std::string> ColumnTexts(const TableData& table, int columnId) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(table.LineCount()));
    for (int r = 0; r < table.LineCount(); ++r)
        texts.emplace_back(table.Lines().At(r)->CellView(columnId));
    return texts;
}

// 1 when no line comes before the one above it by the sort's keys: the name by the national
// comparison, then the amount descending, then the date; and when the names stand as std::sort
// with the national comparison puts them.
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
    const std::vector<std::string> names = ColumnTexts(table, 2);
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return kit::CompareNational(a, b) < 0; });
    return names == expected;
}

// The fields of every line of the file, read untimed for the store steps.
struct FileFields {
    std::string bytes;
    std::vector<std::uint32_t> ends; // kColumnCount per line
    int lines = 0;
    std::string_view Field(int line, int c) const {
        const std::size_t i = static_cast<std::size_t>(line) * kColumnCount + static_cast<std::size_t>(c);
        const std::uint32_t begin = i ? ends[i - 1] : 0;
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
};

FileFields ReadFields(const std::string& path) {
    FileFields fields;
    CsvFile file(String(path.c_str()));
    AddFields(file);
    if (!file.OpenForReading()) return fields;
    while (file.ReadLine()) {
        const std::span<const std::string_view> line = file.Fields();
        for (int c = 0; c < kColumnCount; ++c) {
            if (static_cast<std::size_t>(c) < line.size()) fields.bytes += line[static_cast<std::size_t>(c)];
            fields.ends.push_back(static_cast<std::uint32_t>(fields.bytes.size()));
        }
        ++fields.lines;
    }
    (void)file.Close();
    return fields;
}

// The lines of the file built whole, each in one call, and appended, with the grid's hooks.
double BuildLines(TableData& table, const FileFields& fields) {
    int ids[kColumnCount];
    for (int c = 0; c < kColumnCount; ++c)
        ids[c] = c + 1;
    std::string_view values[kColumnCount];
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < fields.lines; ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            values[c] = fields.Field(r, c);
        auto line = std::make_unique<Line>();
        table.SetCells(*line, ids, values);
        (void)table.InsertLine(r, std::move(line));
    }
    return Seconds(start);
}

// The same lines as empty lines whose cells are stored one by one through the store path.
double StoreCells(TableData& table, const FileFields& fields) {
    String value;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < fields.lines; ++r) {
        (void)table.AppendLine();
        for (int c = 0; c < kColumnCount; ++c) {
            const std::string_view field = fields.Field(r, c);
            value.Assign(field.data(), static_cast<unsigned>(field.size()));
            (void)table.SetCell(r, c + 1, value, Line::SetOperation);
        }
    }
    return Seconds(start);
}

int Import(SheetWindow& grid, const std::string& input) {
    AnswerFile(input);
    grid.ImportData();
    return grid.LineCount();
}

void ExportStep(SheetWindow& grid, const std::string& input, const std::string& work) {
    const std::string exported = work + "/command-export.csv";
    AnswerFile(exported);
    const auto start = std::chrono::steady_clock::now();
    grid.ExportData();
    const double seconds = Seconds(start);
    Report("export-command", seconds, FileBytes(exported) == FileBytes(input) ? "identical" : "DIFFERENT");
}

void SortStep(SheetWindow& grid) {
    AnswerSort({2, 3, 4}, 1);
    const auto start = std::chrono::steady_clock::now();
    grid.SortLines();
    const double seconds = Seconds(start);
    Report("sort-command", seconds, Lines(grid.LineCount()) + (isSorted(*grid.GetTableData()) ? " sorted" : " UNSORTED"));
}

// The order of the key column goes to a file, which compare.py holds against SQLite's.
void SortAsciiStep(SheetWindow& grid, const std::string& work) {
    AnswerSort({kKeyColumn}, -1);
    const auto start = std::chrono::steady_clock::now();
    grid.SortLines();
    const double seconds = Seconds(start);
    std::ofstream out(work + "/command-sort-c1.txt", std::ios::binary);
    for (const std::string& key : ColumnTexts(*grid.GetTableData(), kKeyColumn))
        out << key << '\n';
    Report("sort-ascii-command", seconds, Lines(grid.LineCount()));
}

// The frame's open of the worksheet file to the first painted grid and the memory it took, then
// the key index's first use.
int OpenStep(MainWindow& frame, const std::string& work) {
    const long before = ResidentKb();
    auto start = std::chrono::steady_clock::now();
    Worksheet* worksheet = frame.LoadWorksheet(String(WorksheetPath(work).c_str()));
    SheetWindow* grid = worksheet ? worksheet->FindGridWindow(1) : nullptr;
    if (!grid) return 1;
    ShowGrid(*grid);
    grid->RePaint();
    grid->Update();
    Report("open-command", Seconds(start), Lines(grid->LineCount()));
    Report("open-resident-mb", static_cast<double>(ResidentKb() - before) / 1024.0, "with the table open");
    TableData& table = *grid->GetTableData();
    String key;
    table.GetCell(table.LineCount() / 2, kKeyColumn, key);
    start = std::chrono::steady_clock::now();
    const int found = table.FindLineByKey(key);
    Report("key-index-first-use", Seconds(start), found == table.LineCount() / 2 ? "found" : "NOT FOUND");
    return 0;
}

int Run(const std::string& step, const std::string& input, const std::string& work, MainWindow& frame) {
    if (step == "open") return OpenStep(frame, work);
    SheetWindow& grid = *NewGrid(frame);
    TableData& table = *grid.GetTableData();
    if (step == "lines" || step == "cells") {
        const FileFields fields = ReadFields(input);
        const double seconds = step == "lines" ? BuildLines(table, fields) : StoreCells(table, fields);
        Report(step == "lines" ? "build-lines" : "store-cells", seconds, Lines(table.LineCount()));
        return 0;
    }
    const long before = ResidentKb();
    const auto start = std::chrono::steady_clock::now();
    const int imported = Import(grid, input);
    if (step == "import") {
        Report("import-command", Seconds(start), Lines(imported));
        Report("resident-mb", static_cast<double>(ResidentKb() - before) / 1024.0, "with the table open");
    } else if (step == "export") {
        ExportStep(grid, input, work);
    } else if (step == "sort") {
        SortStep(grid);
    } else if (step == "sort-ascii") {
        SortAsciiStep(grid, work);
    } else if (step == "save") {
        const auto saveStart = std::chrono::steady_clock::now();
        if (!frame.WriteWorksheet(String(WorksheetPath(work).c_str()), grid.GetWorksheet())) return 1;
        Report("save-command", Seconds(saveStart), Lines(imported));
    } else {
        std::fprintf(stderr, "unknown step %s\n", step.c_str());
        return 64;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <step> <input.csv> <work directory>\n", argv[0]);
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
        RegisterBenchKind(kBenchKind);
        MainWindow frame;
        frame.ChangeSize(Dimension(1000, 800));
        frame.Show();
        result = Run(argv[1], argv[2], argv[3], frame);
        kit::test::SetModalHandler(nullptr);
        frame.GetUndoHistory().Clear();
        while (frame.OpenWorksheetAt(0))
            (void)frame.RemoveWorksheet(frame.OpenWorksheetAt(0));
        frame.ClearMessages();
    }
    std::filesystem::remove_all(folder);
    return result;
}
