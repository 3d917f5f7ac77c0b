/*
 * Builds one ten-column layout in two forms, a ColumnList and the fields of a CsvFile. Both loops
 * read kColumnTypes and ColumnName by the same index, so names and types agree between the two.
 * The other functions time, measure memory, print figures and read back whole files.
 */
#include "bench/side-by-side/SideBySideTable.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace side_by_side {

String ColumnName(int c) {
    char name[8];
    std::snprintf(name, sizeof name, "c%d", c + 1);
    return String(name);
}

ColumnList Columns() {
    ColumnList set;
    set.SetId(1);
    for (int c = 0; c < kColumnCount; ++c) {
        FieldFormat format(kColumnTypes[c]);
        format.SetMaxLength(kColumnTypes[c] == FieldFormat::Text ? 80 : 20);
        if (kColumnTypes[c] == FieldFormat::Amount) format.SetDecimals(2);
        set.InsertColumn(Column(ColumnName(c), c + 1, format, 200), -1);
    }
    return set;
}

void AddFields(CsvFile& file) {
    for (int c = 0; c < kColumnCount; ++c) {
        ExchangeField field;
        field.name = ColumnName(c);
        field.nonText = kColumnTypes[c] != FieldFormat::Text;
        field.valueType = kColumnTypes[c];
        file.AddField(field);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Report(const char* figure, double value, const std::string& note) {
    std::printf("%s %.9g %s\n", figure, value, note.c_str());
    // Flushed per line, so that a figure already reported survives a later crash when stdout is a
    // pipe or file.
    std::fflush(stdout);
}

// The key is compared with the whole first word of a line, colon included, as in "VmRSS:". Gives 0
// when nothing matches or the file can't be opened.
long MemoryKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == key) {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace side_by_side
