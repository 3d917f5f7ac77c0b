#pragma once
// The separated exchange formats: fields separated by one character, a text in double quotes
// when it must be (always in the comma-separated format; otherwise when it holds the separator
// or starts with a quote). Inside quotes a quote is doubled, so that every text written reads
// back as it was. Lines end with CR LF; CR is ignored on reading, except in a file whose first
// block has carriage returns and no line feed: its lines end at the carriage returns.
#include "core/files/ExchangeFile.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class DelimitedFile : public ExchangeFile {
public:
    DelimitedFile(const String& path, char separator, int quoteAlways);

    char Separator() const { return m_separator; }

    [[nodiscard]] int OpenForReading() override;
    [[nodiscard]] int ReadLine() override;
    int ReadField(int number, String& text) override;
    // The field's bytes in the current line, valid until the next line is read; empty when the
    // line has no such field.
    std::string_view FieldView(int number);
    // Every field of the current line in place, valid until the next line is read.
    std::span<const std::string_view> Fields();
    using ExchangeFile::ReadField;
    [[nodiscard]] int WriteLine() override;
    void FormatField(String& text, const ExchangeField& field) override;
    int AppendField(const String& text) override;
    int AppendFieldBytes(std::string_view text) override;

private:
    // Splits the current line into its fields once, so that reading a field never rescans it.
    void SplitLine();
    // The field that starts at from, taken in place when it needs no change; the position of
    // the separator or the line end behind it.
    std::size_t SplitField(std::string_view line, std::size_t from);
    // The field that starts at from, read byte by byte into the rewritten fields: quotes
    // opened and closed, doubled quotes made single, control characters left out.
    std::size_t RewriteField(std::string_view line, std::size_t from);
    // Appends the field's text as the file writes it: quoted where it must be.
    void AppendFormatted(std::string& out, std::string_view text, const ExchangeField& field) const;

    char m_separator;
    int m_quoteAlways;
    std::string m_readBuffer; // the bytes of the line being read, kept for the next line
    std::string m_lineBytes;  // the line being written
    // The fields of the current line: most lie in the line itself, the rest in m_fieldBytes,
    // which is reserved to the line's size so that no view into it moves.
    std::vector<std::string_view> m_fields;
    std::string m_fieldBytes;
    bool m_split = false;
    char m_lineEnd = '\n';
};

// Tab-separated text.
class TabFile : public DelimitedFile {
public:
    explicit TabFile(const String& path) : DelimitedFile(path, '\t', 0) {}
};

// Comma-separated values with every text quoted.
class CsvFile : public DelimitedFile {
public:
    explicit CsvFile(const String& path) : DelimitedFile(path, ',', 1) {}
};

// Values separated by the first character of the national list separator (';' without
// national settings).
class SemicolonFile : public DelimitedFile {
public:
    explicit SemicolonFile(const String& path);
};
