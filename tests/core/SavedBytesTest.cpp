// The bytes the engine writes for a table of 10,000 lines: its record file and its comma-separated
// export. The table is made from a fixed seed through the store paths, in every value type and in
// typed forms that need the checks' rounding, and sorted; the expected digests are those of the
// files that the engine wrote before its reading, storing and sorting were made faster, so that a
// change of any byte shows here.
#include "core/files/DelimitedFile.h"
#include "core/files/RecordFile.h"
#include "core/table/TableData.h"

#include "FileFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

namespace {

constexpr int kLineCount = 10000;
constexpr int kColumnCount = 8;
// Entry c describes the column with the number c + 1; table calls take that number, while loops
// and CSV fields count from 0.
constexpr int kTypes[kColumnCount] = {FieldFormat::Text,      FieldFormat::Text, FieldFormat::Amount,
                                    FieldFormat::Date,      FieldFormat::Time, FieldFormat::Number,
                                    FieldFormat::TrueFalse, FieldFormat::Text};

// Sixteen digits, padded with zeros, and the closing null fill the 17 characters. The cast matches
// %llx where uint64_t is another type.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// FNV-1a over the bytes, with their count.
std::string Digest(const std::string& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    // Bytes are taken as unsigned char; a signed one above 0x7F would be sign-extended and flip
    // the upper bits of the hash.
    for (unsigned char c : bytes)
        h = (h ^ c) * 0x100000001B3ULL;
    return Hex(h) + "/" + std::to_string(bytes.size());
}

class SavedBytesTest : public FileTest {
protected:
    std::unique_ptr<TableData> EmptyTable() const {
        auto table = std::make_unique<TableData>(nullptr);
        ColumnList set;
        set.SetId(1);
        for (int c = 0; c < kColumnCount; ++c) {
            FieldFormat format(kTypes[c]);
            // Amounts keep two decimals, so inputs such as "1.005" and "-0.125" have to be rounded
            // when stored.
            format.SetDecimals(kTypes[c] == FieldFormat::Amount ? 2 : 0);
            const std::string name = "c" + std::to_string(c + 1);
            set.InsertColumn(Column(name.c_str(), c + 1, format, 200), -1);
        }
        table->PutColumnSet(set);
        // Selects the set by the id given to it above, so it must be in the table first.
        table->SelectColumnSet(1);
        table->SetKeyColumn(1);
        return table;
    }

    // One value of the column's type, in one of the forms a user or a file gives it.
    static std::string Value(int column, std::mt19937& random) {
        // The quotes, commas, semicolons, empty text and bytes above 0x7F exercise the quoting of
        // the export. The lists here and below are part of the fixed data: a changed entry, order
        // or length changes the digests, and the divisor at each draw must equal the length of its
        // list.
        static const char* const words[] = {"Rent", "rent",           "\xC4pfel",  "\"quoted\"",
                                            "a, b", "semi;colon",     "Z\xFCrich", "",
                                            "x",    "M\xFCller & Co."};
        static const char* const amounts[] = {"1234.5", "-0.125", "12",          "1e3", "007.10",
                                              "0",      "0.001",  "99999999.99", "-5",  "1.005"};
        static const char* const dates[] = {"20260305", "260305", "19991231", "00000000", ""};
        static const char* const times[] = {"093000000", "1230", "240000000", "", "000000000"};
        switch (kTypes[column]) {
        case FieldFormat::Amount:
            return amounts[random() % 10];
        case FieldFormat::Date:
            return dates[random() % 5];
        case FieldFormat::Time:
            return times[random() % 5];
        case FieldFormat::Number:
            // The cast comes before the subtraction, which would wrap around in unsigned
            // arithmetic: a draw of 0 gives -1000, a draw of 2000 gives 1000.
            return std::to_string(static_cast<int>(random() % 2001) - 1000);
        case FieldFormat::TrueFalse:
            return random() % 2 ? "x" : "0";
        default:
            break;
        }
        std::string text = words[random() % 10];
        // A second draw, made for the last column only; adding or removing a draw shifts the
        // values that follow.
        if (column == kColumnCount - 1) text.append(random() % 120, 'n'); // cut to 80 by its format
        return text;
    }

    std::unique_ptr<TableData> MakeTable() const {
        auto table = EmptyTable();
        // One generator serves the shuffle first and the cell values after it, so both depend on
        // this seed and on the order of the calls.
        std::mt19937 random(2026);
        std::vector<int> keys(kLineCount);
        std::iota(keys.begin(), keys.end(), 1);
        std::shuffle(keys.begin(), keys.end(), random);
        for (int r = 0; r < kLineCount; ++r) {
            auto line = std::make_unique<Line>();
            // The keys K1 to K10000 occur once each, in shuffled order.
            String key(("K" + std::to_string(keys[static_cast<std::size_t>(r)])).c_str());
            (void)table->SetCell(*line, 1, key, Line::SetOperation);
            // Starts at 1 because column 1 already holds the key.
            for (int c = 1; c < kColumnCount; ++c) {
                String value(Value(c, random).c_str());
                (void)table->SetCell(*line, c + 1, value, Line::SetOperation);
            }
            table->Lines().Append(std::move(line));
        }
        for (int r = 0; r < kLineCount; r += 7) {
            String amount("0.5");
            (void)table->SetCell(r, 3, amount, Line::AddOperation);
        }
        // Sorts by text, amount and date. Ten words, at most twenty amounts and five dates give no
        // more than 1,000 combinations for 10,000 lines, so many lines tie and their order among
        // themselves enters the digests too.
        SortSpec order;
        order.SetKey(0, 2, 1);
        order.SetKey(1, 3, 0);
        order.SetKey(2, 4, 1);
        EXPECT_EQ(table->SortLines(order), 1);
        return table;
    }

    std::string Saved(TableData& table) const {
        RecordFile file(PathOf("table.rec"));
        EXPECT_TRUE(file.Open(DiskFile::CreateUpdateMode, 0));
        // The end record is part of the returned bytes, and so of the digest and its count.
        EXPECT_TRUE(table.Save(file) && file.WriteRecord(TaggedText(), RecordFile::kEndCode));
        EXPECT_TRUE(file.Close());
        return Get("table.rec");
    }

    // Shared by export and import, so that both describe the file with the same fields in the same
    // order.
    void AddFields(CsvFile& file) const {
        for (int c = 0; c < kColumnCount; ++c) {
            ExchangeField field;
            field.name = String(("c" + std::to_string(c + 1)).c_str());
            field.nonText = kTypes[c] != FieldFormat::Text;
            file.AddField(field);
        }
    }

    std::string Exported(const TableData& table) const {
        CsvFile file(PathOf("table.csv"));
        AddFields(file);
        EXPECT_TRUE(file.OpenForWriting());
        String text;
        for (int r = 0; r < table.LineCount(); ++r) {
            for (int c = 0; c < kColumnCount; ++c) {
                table.GetCell(r, c + 1, text);
                file.AppendField(text);
            }
            EXPECT_TRUE(file.WriteLine());
        }
        EXPECT_TRUE(file.Close());
        return Get("table.csv");
    }

    // Reads the table.csv that Exported left, so that must have run before. The lines are appended
    // as they come, already in sorted order, and are not sorted again.
    std::unique_ptr<TableData> Imported() const {
        auto table = EmptyTable();
        CsvFile file(PathOf("table.csv"));
        AddFields(file);
        EXPECT_TRUE(file.OpenForReading());
        String text;
        while (file.ReadLine()) {
            auto line = std::make_unique<Line>();
            for (int c = 0; c < kColumnCount; ++c) {
                file.ReadField(c, text);
                (void)table->SetCell(*line, c + 1, text, Line::SetOperation);
            }
            table->Lines().Append(std::move(line));
        }
        return table;
    }
};

TEST_F(SavedBytesTest, ATableIsSavedAndExportedByteForByteAsBefore) {
    auto table = MakeTable();
    EXPECT_EQ(Digest(Saved(*table)), "a7e726fa46fdd684/1159611");
    EXPECT_EQ(Digest(Exported(*table)), "650a61257cf9d484/1018950");
    // The export read back through the import path; its lines hold their cells in column order.
    auto imported = Imported();
    // This overwrites table.rec, whose first digest has been taken by now. The byte count equals
    // that of the first save, so only the hash tells the two files apart.
    EXPECT_EQ(Digest(Saved(*imported)), "433fb6ab82b30268/1159611");
}

} // namespace
