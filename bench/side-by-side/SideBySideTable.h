#pragma once
// What the two programs of the side-by-side benchmark (SideBySide.cpp, CommandsSideBySide.cpp)
// share: the columns of the generated file, the clock and the form of their output lines.
#include "core/files/DelimitedFile.h"
#include "core/table/ColumnList.h"
#include "core/text/String.h"

#include <chrono>
#include <string>

namespace side_by_side {

constexpr int kColumnCount = 10;
// The columns of the generated file: key, name, amount, date, city, amount, number, date, note,
// amount.
constexpr int kColumnTypes[kColumnCount] = {
    FieldFormat::Text,   FieldFormat::Text,   FieldFormat::Amount, FieldFormat::Date, FieldFormat::Text,
    FieldFormat::Amount, FieldFormat::Number, FieldFormat::Date,   FieldFormat::Text, FieldFormat::Amount};

// "c1" to "c10".
String ColumnName(int c);
// The column set 1 of the ten columns, ids 1 to 10.
ColumnList Columns();
// Describes the ten columns to the file as its fields.
void AddFields(CsvFile& file);

double Seconds(std::chrono::steady_clock::time_point since);
// One output line: the figure's name, its value and a note.
void Report(const char* figure, double value, const std::string& note = "");
// Kilobytes of the process's resident memory now (VmRSS) or at its peak (VmHWM).
long MemoryKb(const char* key);
std::string FileBytes(const std::string& path);

} // namespace side_by_side
