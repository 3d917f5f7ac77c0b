// The engine's part of the side-by-side benchmark (bench/side-by-side): a table of ten columns
// (texts, amounts, dates) imported from a comma-separated file, exported to another, saved to a
// record file and loaded from it, sorted by three keys, and its key index built and asked. Next
// to each, what a plain program with the standard library needs for the same work, as the floor.
//
//     side_by_side <input.csv> <work directory> [import|export|load]
//
// prints one line per step: its name, the seconds it took and a note. With a step named, it
// repeats that step silently, for a profiler.
#include "bench/side-by-side/SideBySideTable.h"
#include "core/BaseServices.h"
#include "core/files/DelimitedFile.h"
#include "core/files/RecordFile.h"
#include "core/table/TableData.h"
#include "resources/strings/CoreStrings.h"

#include "kit/base/NationalCollation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace side_by_side;

// Megabytes that the program holds from the allocator now.
double AllocatedMb() {
    return static_cast<double>(mallinfo2().uordblks) / 1048576.0;
}

std::unique_ptr<TableData> EmptyTable() {
    auto table = std::make_unique<TableData>(nullptr);
    table->PutColumnSet(Columns());
    table->SelectColumnSet(1);
    table->SetKeyColumn(1);
    return table;
}

// An import: the fields of each file line, in place, through the detached store path into a new
// line, built in one pass.
int Import(TableData& table, const std::string& path) {
    CsvFile file(String(path.c_str()));
    AddFields(file);
    if (!file.OpenForReading()) return 0;
    int ids[kColumnCount];
    for (int c = 0; c < kColumnCount; ++c)
        ids[c] = c + 1;
    while (file.ReadLine()) {
        auto line = std::make_unique<Line>();
        table.SetCells(*line, ids, file.Fields());
        table.Lines().Append(std::move(line));
    }
    return file.Close();
}

int Export(const TableData& table, const std::string& path) {
    CsvFile file(String(path.c_str()));
    AddFields(file);
    if (!file.OpenForWriting()) return 0;
    // Each cell goes from the line to the file's line in place.
    for (int r = 0; r < table.LineCount(); ++r) {
        const Line* line = table.Lines().At(r);
        for (int c = 0; c < kColumnCount; ++c)
            file.AppendFieldBytes(line->CellView(c + 1));
        if (!file.WriteLine()) return 0;
    }
    return file.Close();
}

int Save(TableData& table, const std::string& path) {
    RecordFile file(String(path.c_str()));
    if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
    const int saved = table.Save(file) && file.WriteRecord(TaggedText(), RecordFile::kEndCode);
    return file.Close() && saved;
}

int Load(TableData& table, const std::string& path) {
    RecordFile file(String(path.c_str()));
    file.SetFileVersion(100);
    if (!file.Open(DiskFile::ReadMode, 0) || !file.ReadRecord()) return 0;
    const int loaded = table.Load(file);
    return file.Close() && loaded;
}

// The floor of the sort: std::sort over keys made once per line, untimed: the rank of the name
// among the distinct names by the national comparison, and the numbers read once.
double FloorSort(const TableData& table) {
    struct Row {
        int name;
        long double amount, date;
    };
    std::vector<std::string> names(static_cast<std::size_t>(table.LineCount()));
    std::vector<Row> rows(names.size());
    String text;
    for (int r = 0; r < table.LineCount(); ++r) {
        Row& row = rows[static_cast<std::size_t>(r)];
        table.GetCell(r, 2, text);
        names[static_cast<std::size_t>(r)] = text.View();
        table.GetCell(r, 3, text);
        row.amount = text.ToReal();
        table.GetCell(r, 4, text);
        row.date = text.ToReal();
    }
    std::vector<std::string> distinct = names;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::sort(distinct.begin(), distinct.end(),
              [](const std::string& a, const std::string& b) { return kit::CompareNational(a, b) < 0; });
    std::unordered_map<std::string, int> ranks;
    for (std::size_t i = 0; i < distinct.size(); ++i)
        ranks[distinct[i]] = i > 0 && kit::CompareNational(distinct[i - 1], distinct[i]) == 0
                                 ? ranks[distinct[i - 1]]
                                 : static_cast<int>(i);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].name = ranks[names[r]];
    const auto start = std::chrono::steady_clock::now();
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.name != b.name) return a.name < b.name;
        if (a.amount != b.amount) return a.amount > b.amount;
        return a.date < b.date;
    });
    return Seconds(start);
}

std::vector<String> SomeKeys(const TableData& table, int count) {
    std::mt19937 random(11);
    std::vector<String> keys;
    String text;
    for (int i = 0; i < count; ++i) {
        table.GetCell(static_cast<int>(random() % static_cast<unsigned>(table.LineCount())), 1, text);
        keys.push_back(text);
    }
    return keys;
}

void KeyIndexSteps(TableData& table) {
    auto start = std::chrono::steady_clock::now();
    (void)table.RefreshKeyIndex(1);
    Report("key-index", Seconds(start));

    const std::vector<String> keys = SomeKeys(table, 1000000);
    start = std::chrono::steady_clock::now();
    long found = 0;
    for (const String& key : keys)
        found += table.FindLineByKey(key) >= 0;
    Report("lookup", Seconds(start) / static_cast<double>(keys.size()), std::to_string(found) + " found");

    std::vector<std::string> texts;
    String text;
    for (int r = 0; r < table.LineCount(); ++r) {
        table.GetCell(r, 1, text);
        texts.emplace_back(text.View());
    }
    start = std::chrono::steady_clock::now();
    std::unordered_map<std::string, int> map;
    map.reserve(texts.size());
    for (std::size_t r = 0; r < texts.size(); ++r)
        map.emplace(texts[r], static_cast<int>(r));
    Report("floor-key-index", Seconds(start));
    std::vector<std::string> plainKeys;
    for (const String& key : keys)
        plainKeys.emplace_back(key.View());
    start = std::chrono::steady_clock::now();
    found = 0;
    for (const std::string& key : plainKeys)
        found += map.find(key) != map.end();
    Report("floor-lookup", Seconds(start) / static_cast<double>(plainKeys.size()),
           std::to_string(found) + " found");
}

// With a step named, only the work up to it runs, repeated, so that a profiler sees that step.
int Profile(const std::string& input, const std::string& work, const std::string& step) {
    auto table = EmptyTable();
    if (!Import(*table, input)) return 1;
    for (int round = 0; round < 5; ++round) {
        if (step == "import") {
            auto again = EmptyTable();
            if (!Import(*again, input)) return 1;
        }
        if (step == "export" && !Export(*table, work + "/engine-export.csv")) return 1;
        if (step == "load") {
            if (round == 0 && !Save(*table, work + "/engine.rec")) return 1;
            auto loaded = EmptyTable();
            if (!Load(*loaded, work + "/engine.rec")) return 1;
        }
    }
    return 0;
}

int Run(const std::string& input, const std::string& work) {
    const std::string exported = work + "/engine-export.csv", records = work + "/engine.rec";
    auto table = EmptyTable();
    auto start = std::chrono::steady_clock::now();
    if (!Import(*table, input)) return 1;
    Report("import", Seconds(start), std::to_string(table->LineCount()) + " lines");

    start = std::chrono::steady_clock::now();
    if (!Export(*table, exported)) return 1;
    // The time is taken before the comparison of the files, which is no part of the export.
    const double exportSeconds = Seconds(start);
    Report("export", exportSeconds, FileBytes(exported) == FileBytes(input) ? "identical" : "DIFFERENT");

    start = std::chrono::steady_clock::now();
    if (!Save(*table, records)) return 1;
    Report("save", Seconds(start));
    table.reset();

    const double before = AllocatedMb();
    auto loaded = EmptyTable();
    start = std::chrono::steady_clock::now();
    if (!Load(*loaded, records)) return 1;
    Report("load", Seconds(start));
    Report("table-memory-mb", AllocatedMb() - before);
    // The peak of the work on the table, before the lookups' own lists of keys.
    Report("peak-memory-mb", static_cast<double>(MemoryKb("VmHWM:")) / 1024.0);

    KeyIndexSteps(*loaded);

    SortSpec order;
    order.SetKey(0, 2, 1);
    order.SetKey(1, 3, 0);
    order.SetKey(2, 4, 1);
    Report("floor-sort", FloorSort(*loaded));
    start = std::chrono::steady_clock::now();
    if (!loaded->SortLines(order)) return 1;
    Report("sort", Seconds(start));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <input.csv> <work directory> [import|export|load]\n", argv[0]);
        return 64;
    }
    BaseServices services(argv[0]);
    RegisterCoreStrings();
    return argc == 4 ? Profile(argv[1], argv[2], argv[3]) : Run(argv[1], argv[2]);
}
