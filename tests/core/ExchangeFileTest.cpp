// The four exchange formats: exact bytes written, fields read back, and whole round trips.
#include "core/files/ExchangeFile.h"
#include "core/files/DelimitedFile.h"
#include "core/table/FieldFormat.h"
#include "core/files/FixedRecordFile.h"

#include "ServicesFixture.h"
#include "resources/strings/CoreStrings.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class ExchangeFileTest : public ServicesTest {
protected:
    void TearDown() override {
        std::remove(m_path.c_str());
        ServicesTest::TearDown();
    }
    std::string FileBytes() const {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteBytes(const std::string& bytes) const { std::ofstream(m_path, std::ios::binary) << bytes; }
    std::unique_ptr<ExchangeFile> Open(int format) const {
        return ExchangeFile::Create(String(m_path.c_str()), format);
    }
    static void AddFields(ExchangeFile& file, const std::vector<FieldFormat>& formats) {
        int n = 0;
        for (const FieldFormat& f : formats) {
            ExchangeField field;
            field.name = String(("F" + std::to_string(n++)).c_str());
            field.width = f.MaxLength();
            field.nonText = f.isNonText();
            field.valueType = f.Type();
            file.AddField(field);
        }
    }
    static void Append(ExchangeFile& file, const std::vector<const char*>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (file.isFixedWidth())
                file.WriteField(String(("F" + std::to_string(i)).c_str()), String(texts[i]));
            else
                file.AppendField(String(texts[i]));
        }
    }

    // A fixed-width file of a text six places wide and a number five places wide.
    std::unique_ptr<ExchangeFile> OpenTextAndNumber() const {
        auto file = Open(ExchangeFile::FixedFormat);
        FieldFormat text(FieldFormat::Text);
        text.SetMaxLength(6);
        FieldFormat number(FieldFormat::Number);
        number.SetMaxLength(5);
        AddFields(*file, {text, number});
        return file;
    }

    std::string m_path = testing::TempDir() + "exchange-" + std::to_string(getpid()) + ".txt";
};

const std::vector<FieldFormat> kTwoTextsAndANumber = {
    FieldFormat(FieldFormat::Text), FieldFormat(FieldFormat::Text), FieldFormat(FieldFormat::Number)};

TEST_F(ExchangeFileTest, CsvQuotesEveryTextButNoNumber) {
    auto file = Open(ExchangeFile::CsvFormat);
    AddFields(*file, kTwoTextsAndANumber);
    ASSERT_EQ(file->OpenForWriting(), 1);
    Append(*file, {"a,b", "x", "12.5"});
    ASSERT_EQ(file->WriteLine(), 1);
    Append(*file, {"say \"hi\", bob", "", ""});
    ASSERT_EQ(file->WriteLine(), 1);
    ASSERT_EQ(file->Close(), 1);
    EXPECT_EQ(FileBytes(), "\"a,b\",\"x\",12.5\r\n\"say \"\"hi\"\", bob\",\"\",0\r\n");
}

TEST_F(ExchangeFileTest, TabTextWritesZeroForAnEmptyNumber) {
    auto file = Open(ExchangeFile::TabFormat);
    AddFields(*file, kTwoTextsAndANumber);
    ASSERT_EQ(file->OpenForWriting(), 1);
    Append(*file, {"a\tb", "plain", ""});
    ASSERT_EQ(file->WriteLine(), 1);
    ASSERT_EQ(file->Close(), 1);
    EXPECT_EQ(FileBytes(), "\"a\tb\"\tplain\t0\r\n");
}

TEST_F(ExchangeFileTest, ListSeparatorQuotesANumberHoldingIt) {
    auto file = Open(ExchangeFile::ListSeparatorFormat); // the default list separator is '.'
    AddFields(*file, kTwoTextsAndANumber);
    ASSERT_EQ(file->OpenForWriting(), 1);
    Append(*file, {"a", "b.c", "12.5"});
    ASSERT_EQ(file->WriteLine(), 1);
    ASSERT_EQ(file->Close(), 1);
    EXPECT_EQ(FileBytes(), "a.\"b.c\".\"12.5\"\r\n");
    SetProfile("sList", "");
    EXPECT_EQ(static_cast<DelimitedFile&>(*Open(ExchangeFile::ListSeparatorFormat)).Separator(), ';');
}

TEST_F(ExchangeFileTest, ReadsQuotedFieldsAndMissingOnes) {
    WriteBytes("\"a,b\",c\r\n\"x\"\"y\",\"q\"z\",\x01w\n\nlast");
    auto file = Open(ExchangeFile::CsvFormat);
    ASSERT_EQ(file->OpenForReading(), 1);
    String text;
    ASSERT_EQ(file->ReadLine(), 1);
    EXPECT_EQ(file->ReadField(0, text), 1);
    EXPECT_STREQ(text.Text(), "a,b");
    EXPECT_EQ(file->ReadField(1, text), 1);
    EXPECT_STREQ(text.Text(), "c");
    EXPECT_EQ(file->ReadField(2, text), 0);
    EXPECT_EQ(text.Length(), 0u);
    ASSERT_EQ(file->ReadLine(), 1);
    file->ReadField(0, text);
    EXPECT_STREQ(text.Text(), "x\"y"); // a doubled quote reads as one
    file->ReadField(1, text);
    EXPECT_STREQ(text.Text(), "q\"z"); // a quote not followed by the separator is kept
    file->ReadField(2, text);
    EXPECT_STREQ(text.Text(), "w"); // control characters are removed
    ASSERT_EQ(file->ReadLine(), 1); // an empty line counts
    EXPECT_EQ(file->ReadField(0, text), 1);
    EXPECT_EQ(text.Length(), 0u);
    ASSERT_EQ(file->ReadLine(), 1); // the last line has no line end
    file->ReadField(0, text);
    EXPECT_STREQ(text.Text(), "last");
    EXPECT_EQ(file->ReadLine(), 0);
}

// The reading rules applied to a whole line byte by byte: a quote opens at the start of a field,
// closes before the separator or the line end, is kept single when doubled and kept when stray;
// control characters are left out, also inside quotes.
std::vector<std::string> SplitByteWise(std::string_view line, char separator) {
    std::vector<std::string> fields(1);
    bool inQuotes = false, fieldEmpty = true;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i++];
        if (c == '"' && inQuotes) {
            if (i < line.size() && line[i] == '"') {
                fields.back() += '"';
                ++i;
            } else if (i == line.size() || line[i] == separator) {
                inQuotes = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fieldEmpty) {
            inQuotes = true;
        } else if (c == separator && !inQuotes) {
            fields.emplace_back();
            fieldEmpty = true;
            continue;
        } else if (static_cast<unsigned char>(c) > 31) {
            fields.back() += c;
        }
        fieldEmpty = false;
    }
    return fields;
}

// Fields taken in place where they need no change and rewritten where they do read as the
// byte-wise rules read them, on random lines of quotes, separators, controls and letters.
TEST_F(ExchangeFileTest, FieldsReadAsTheByteWiseRulesReadThem) {
    std::mt19937 random(5);
    for (const int format : {ExchangeFile::CsvFormat, ExchangeFile::TabFormat}) {
        const char separator = format == ExchangeFile::CsvFormat ? ',' : '\t';
        const std::string alphabet = std::string("ab \"\"\x02\xE9,;") + separator + separator;
        std::vector<std::string> lines;
        std::string bytes;
        for (int n = 0; n < 2000; ++n) {
            std::string line;
            for (int k = static_cast<int>(random() % 40); k > 0; --k)
                line += alphabet[random() % alphabet.size()];
            bytes += line + "\n";
            lines.push_back(line);
        }
        WriteBytes(bytes);
        auto file = Open(format);
        ASSERT_EQ(file->OpenForReading(), 1);
        auto& delimited = dynamic_cast<DelimitedFile&>(*file);
        for (const std::string& line : lines) {
            ASSERT_EQ(file->ReadLine(), 1);
            const std::vector<std::string> expected = SplitByteWise(line, separator);
            const auto fields = delimited.Fields();
            ASSERT_EQ(fields.size(), expected.size()) << line;
            for (std::size_t f = 0; f < fields.size(); ++f)
                EXPECT_EQ(fields[f], expected[f]) << line << " field " << f;
        }
    }
}

// CR bytes anywhere are dropped and a NUL is removed as a control character; a last line of
// nothing but CR is no line.
TEST_F(ExchangeFileTest, CarriageReturnsAndZeroBytesInsideALine) {
    WriteBytes(std::string("a\0b\r,c\r\r\n\r\n\r", 11));
    auto file = Open(ExchangeFile::CsvFormat);
    ASSERT_EQ(file->OpenForReading(), 1);
    String text;
    ASSERT_EQ(file->ReadLine(), 1);
    EXPECT_EQ(file->CurrentLine().View(), std::string_view("a\0b,c", 5));
    file->ReadField(0, text);
    EXPECT_STREQ(text.Text(), "ab");
    file->ReadField(1, text);
    EXPECT_STREQ(text.Text(), "c");
    ASSERT_EQ(file->ReadLine(), 1);
    EXPECT_EQ(file->CurrentLine().Length(), 0u);
    EXPECT_EQ(file->ReadLine(), 0);
}

// A line of megabytes without a line end keeps what a text holds and is skipped to its end, so
// the line after it reads whole.
TEST_F(ExchangeFileTest, AnOverlongLineKeepsWhatATextHolds) {
    WriteBytes("a," + std::string(10 << 20, 'x') + "\r\nnext\n");
    auto file = Open(ExchangeFile::TabFormat);
    ASSERT_EQ(file->OpenForReading(), 1);
    ASSERT_EQ(file->ReadLine(), 1);
    EXPECT_EQ(file->CurrentLine().Length(), String::kLimit - 1);
    EXPECT_EQ(file->CurrentLine().View().substr(0, 3), "a,x");
    ASSERT_EQ(file->ReadLine(), 1);
    EXPECT_STREQ(file->CurrentLine().Text(), "next");
    EXPECT_EQ(file->ReadLine(), 0);
}

TEST_F(ExchangeFileTest, FixedWidthRecordsHaveNoLineEnd) {
    auto file = Open(ExchangeFile::FixedFormat);
    FieldFormat text(FieldFormat::Text), number(FieldFormat::Number);
    text.SetMaxLength(5);
    number.SetMaxLength(6);
    AddFields(*file, {text, number});
    ASSERT_EQ(file->OpenForWriting(), 1);
    Append(*file, {"abcdefg", "12.5"});
    ASSERT_EQ(file->WriteLine(), 1);
    Append(*file, {"", ""});
    ASSERT_EQ(file->WriteLine(), 1);
    ASSERT_EQ(file->Close(), 1);
    EXPECT_EQ(FileBytes(), "abcde  12.5          0");
}

TEST_F(ExchangeFileTest, FixedWidthFieldsAreTrimmed) {
    WriteBytes("  ab \x01"
               "12345");
    auto file = OpenTextAndNumber();
    ASSERT_EQ(file->OpenForReading(), 1);
    ASSERT_EQ(file->ReadLine(), 1);
    String field;
    EXPECT_EQ(file->ReadField(String("F0"), field), 1);
    EXPECT_STREQ(field.Text(), "ab");
    EXPECT_EQ(file->ReadField(1, field), 1);
    EXPECT_STREQ(field.Text(), "12345");
    EXPECT_EQ(file->ReadField(2, field), 0);
    EXPECT_EQ(file->ReadField(String("nope"), field), 0);
    EXPECT_EQ(file->ReadLine(), 0); // a short record is the end
}

// An editor that strips the trailing blanks of the file used to make the last record vanish.
TEST_F(ExchangeFileTest, ALastFixedWidthRecordCutShortIsReadWithBlanks) {
    WriteBytes("ab    12345"
               "cd    9");
    auto file = OpenTextAndNumber();
    ASSERT_EQ(file->OpenForReading(), 1);
    ASSERT_EQ(file->ReadLine(), 1);
    ASSERT_EQ(file->ReadLine(), 1);
    String field;
    EXPECT_EQ(file->ReadField(0, field), 1);
    EXPECT_STREQ(field.Text(), "cd");
    EXPECT_EQ(file->ReadField(1, field), 1);
    EXPECT_STREQ(field.Text(), "9");
    EXPECT_EQ(file->ReadLine(), 0);
}

TEST_F(ExchangeFileTest, FormatsAndNames) {
    RegisterCoreStrings();
    EXPECT_EQ(ExchangeFile::Create(String(m_path.c_str()), 0), nullptr);
    EXPECT_EQ(ExchangeFile::Create(String(m_path.c_str()), 5), nullptr);
    EXPECT_EQ(ExchangeFile::FormatCount(), 4);
    EXPECT_STREQ(ExchangeFile::FormatName(1).Text(), "Text [*.TXT]");
    EXPECT_STREQ(ExchangeFile::FormatName(3).Text(), "Fixed record [*.TXT]");
    EXPECT_STREQ(ExchangeFile::FormatName(9).Text(), " ");
    EXPECT_TRUE(Open(ExchangeFile::FixedFormat)->isFixedWidth());
    EXPECT_FALSE(Open(ExchangeFile::TabFormat)->hasPresetFields());
    EXPECT_EQ(Open(ExchangeFile::TabFormat)->NoConversion(), 1);
}

// Every format reads back the stored texts it wrote; a non-text field passes its column's check
// on the way in, as the import does. Fixed-width fields are padded with blanks, so blanks at
// their ends cannot come back there.
class ExchangeRoundTrip : public ExchangeFileTest, public testing::WithParamInterface<int> {};

TEST_P(ExchangeRoundTrip, ReadsBackWhatItWrote) {
    FieldFormat name(FieldFormat::Text), amount(FieldFormat::Amount), note(FieldFormat::Text),
        count(FieldFormat::Number);
    name.SetMaxLength(300);
    amount.SetDecimals(2);
    const std::vector<FieldFormat> formats = {name, amount, note, count};
    const std::string longText(300, 'L');
    const std::vector<std::vector<const char*>> lines = {
        {"say \"hi\", bob", "-1234.50", "comma, semicolon; point.", "3"},
        {"\"quoted start", "", "semi;colon.point", "-7"},
        {"  padded  ", "0.05", "", ""},
        {longText.c_str(), "99999999.99", "a,b", "12"},
        {"", "", "", ""},
    };
    auto writer = Open(GetParam());
    AddFields(*writer, formats);
    ASSERT_EQ(writer->OpenForWriting(), 1);
    for (const auto& line : lines) {
        Append(*writer, line);
        ASSERT_EQ(writer->WriteLine(), 1);
    }
    ASSERT_EQ(writer->Close(), 1);

    auto reader = Open(GetParam());
    AddFields(*reader, formats);
    ASSERT_EQ(reader->OpenForReading(), 1);
    for (const auto& line : lines) {
        ASSERT_EQ(reader->ReadLine(), 1);
        for (std::size_t i = 0; i < line.size(); ++i) {
            String text, expected(line[i]);
            reader->ReadField(static_cast<int>(i), text);
            if (formats[i].isNonText()) {
                EXPECT_EQ(formats[i].CheckLimits(text), 0);
            }
            if (reader->isFixedWidth()) {
                expected.Trim(0, ' ');
                expected.Trim(1, ' ');
            }
            EXPECT_EQ(std::string(text.Text() ? text.Text() : ""),
                      std::string(expected.Text() ? expected.Text() : ""))
                << "format " << GetParam() << " field " << i;
        }
    }
    EXPECT_EQ(reader->ReadLine(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, ExchangeRoundTrip, testing::Values(1, 2, 3, 4));

} // namespace
