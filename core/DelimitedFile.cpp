#include "core/DelimitedFile.h"

#include "core/NationalSettings.h"

#include <string_view>

namespace {

void RemoveControlChars(std::string& text) {
    std::erase_if(text, [](char c) { return c >= 1 && c <= 31; });
}

} // namespace

DelimitedFile::DelimitedFile(const String& path, char separator, int quoteAlways)
    : ExchangeFile(path), m_separator(separator), m_quoteAlways(quoteAlways) {}

SemicolonFile::SemicolonFile(const String& path) : DelimitedFile(path, ListSeparatorChar(), 0) {}

void DelimitedFile::FormatField(String& text, const ExchangeField& field) {
    if (field.nonText && text.Length() == 0) text = "0";
    const std::string_view v = text.View();
    // A field holding the separator is quoted whatever its type, so that a separator that is
    // also the decimal point never splits a number; a text starting with a quote is quoted so
    // that its quote is not taken for the opening one.
    const bool quoted = v.find(m_separator) != std::string_view::npos ||
                        (!field.nonText && (m_quoteAlways || (!v.empty() && v.front() == '"')));
    if (!quoted) return;
    std::string out = "\"";
    for (char c : v) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    text.Assign(out.data(), static_cast<unsigned>(out.size()));
}

int DelimitedFile::AppendField(const String& text) {
    ExchangeField field;
    GetField(m_fieldsWritten, field);
    String formatted(text);
    FormatField(formatted, field);
    if (m_fieldsWritten > 0) m_line.AppendChar(m_separator, 64);
    m_line += formatted;
    ++m_fieldsWritten;
    return 1;
}

int DelimitedFile::WriteLine() {
    ToFile();
    m_fieldsWritten = 0;
    const int written = WriteString(m_line) && WriteNewLine();
    m_line.Clear();
    return written;
}

int DelimitedFile::ReadLine() {
    m_line.Clear();
    m_split = false;
    // A line longer than a text can hold keeps what fits.
    if (!ReadTextLine(m_readBuffer, String::Limit - 1)) return 0;
    m_line.Assign(m_readBuffer.data(), static_cast<unsigned>(m_readBuffer.size()));
    FromFile();
    return 1;
}

void DelimitedFile::SplitLine() {
    m_lineFields.assign(1, std::string());
    const std::string_view line = m_line.View();
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        std::string& field = m_lineFields.back();
        if (inQuotes && c == '"') {
            const bool doubled = i + 1 < line.size() && line[i + 1] == '"';
            if (doubled) {
                field += '"';
                ++i;
                continue;
            }
            const bool closes = i + 1 == line.size() || line[i + 1] == m_separator;
            if (closes) {
                inQuotes = false;
                continue;
            }
            field += c;
        } else if (!inQuotes && c == '"' && field.empty()) {
            inQuotes = true;
        } else if (!inQuotes && c == m_separator) {
            m_lineFields.emplace_back();
        } else {
            field += c;
        }
    }
    for (std::string& field : m_lineFields) RemoveControlChars(field);
    m_split = true;
}

int DelimitedFile::ReadField(int number, String& text) {
    text.Clear();
    if (!m_split) SplitLine();
    if (number < 0 || number >= static_cast<int>(m_lineFields.size())) return 0;
    const std::string& field = m_lineFields[static_cast<std::size_t>(number)];
    text.Assign(field.data(), static_cast<unsigned>(field.size()));
    return 1;
}
