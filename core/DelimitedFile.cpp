#include "core/DelimitedFile.h"

#include "core/NationalSettings.h"

#include <cstdint>
#include <cstring>
#include <string_view>

DelimitedFile::DelimitedFile(const String& path, char separator, int quoteAlways)
    : ExchangeFile(path), m_separator(separator), m_quoteAlways(quoteAlways) {}

SemicolonFile::SemicolonFile(const String& path) : DelimitedFile(path, ListSeparatorChar(), 0) {}

// A field holding the separator is quoted whatever its type, so that a separator that is also the
// decimal point never splits a number; a text starting with a quote is quoted so that its quote
// is not taken for the opening one. Fields are short: one pass over the bytes tells both.
void DelimitedFile::AppendFormatted(std::string& out, std::string_view text,
                                    const ExchangeField& field) const {
    if (field.nonText && text.empty()) text = "0";
    bool hasSeparator = false, hasQuote = false;
    for (const char c : text) {
        hasSeparator |= c == m_separator;
        hasQuote |= c == '"';
    }
    if (!hasSeparator && (field.nonText || (!m_quoteAlways && (text.empty() || text.front() != '"')))) {
        out.append(text);
        return;
    }
    out += '"';
    std::size_t from = 0;
    for (std::size_t i = 0; hasQuote && i < text.size(); ++i) {
        if (text[i] != '"') continue;
        out.append(text.substr(from, i + 1 - from));
        out += '"';
        from = i + 1;
    }
    out.append(text.substr(from));
    out += '"';
}

void DelimitedFile::FormatField(String& text, const ExchangeField& field) {
    std::string out;
    AppendFormatted(out, text.View(), field);
    if (out != text.View()) text.Assign(out.data(), static_cast<unsigned>(out.size()));
}

int DelimitedFile::AppendField(const String& text) {
    return AppendFieldBytes(text.View());
}

int DelimitedFile::AppendFieldBytes(std::string_view text) {
    static const ExchangeField unnamed;
    const ExchangeField* field = Field(m_fieldsWritten);
    if (m_fieldsWritten > 0) m_lineBytes += m_separator;
    AppendFormatted(m_lineBytes, text, field ? *field : unnamed);
    ++m_fieldsWritten;
    return 1;
}

int DelimitedFile::WriteLine() {
    m_fieldsWritten = 0;
    // A line holds what a text holds; without a conversion its bytes and the line end go out
    // in one write.
    if (m_lineBytes.size() > String::Limit - 1) m_lineBytes.resize(String::Limit - 1);
    if (NoConversion()) {
        m_lineBytes += "\r\n";
        const int written = WriteBytes(m_lineBytes.data(), static_cast<unsigned>(m_lineBytes.size()));
        m_lineBytes.clear();
        return written;
    }
    m_line.Assign(m_lineBytes.data(), static_cast<unsigned>(m_lineBytes.size()));
    m_lineBytes.clear();
    ToFile();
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

namespace {

// One high bit for each byte of word that is zero, and none for the others.
std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & lows) + lows) | word | lows);
}

// The end of the run of plain field content that starts at from: the first control character
// (removed from every field), quote or separator. Eight bytes are tested at a time.
std::size_t PlainRunEnd(std::string_view line, std::size_t from, char separator) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, controls = 0xE0E0E0E0E0E0E0E0ULL;
    const std::uint64_t quotes = ones * '"', separators = ones * static_cast<unsigned char>(separator);
    std::size_t i = from;
    for (; i + 8 <= line.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + i, 8);
        const std::uint64_t found =
            ZeroBytes(word & controls) | ZeroBytes(word ^ quotes) | ZeroBytes(word ^ separators);
        if (found) return i + static_cast<std::size_t>(__builtin_ctzll(found) / 8);
    }
    while (i < line.size()) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 32 || c == '"' || c == static_cast<unsigned char>(separator)) break;
        ++i;
    }
    return i;
}

} // namespace

void DelimitedFile::SplitLine() {
    m_fieldEnds.clear();
    const std::string_view line = m_line.View();
    // The fields never hold more bytes than the line: they are written in place, then cut.
    m_fieldBytes.resize(line.size());
    char* const fields = m_fieldBytes.data();
    std::size_t used = 0;
    bool inQuotes = false, fieldEmpty = true;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t run = PlainRunEnd(line, i, m_separator);
        if (run > i) {
            std::memcpy(fields + used, line.data() + i, run - i);
            used += run - i;
            fieldEmpty = false;
            i = run;
            continue;
        }
        const char c = line[i++];
        if (c == '"' && inQuotes) {
            if (i < line.size() && line[i] == '"') {
                fields[used++] = '"';
                ++i;
            } else if (i == line.size() || line[i] == m_separator) {
                inQuotes = false;
            } else {
                fields[used++] = c;
            }
        } else if (c == '"' && fieldEmpty) {
            inQuotes = true;
        } else if (c == m_separator && !inQuotes) {
            m_fieldEnds.push_back(static_cast<unsigned>(used));
            fieldEmpty = true;
            continue;
        } else if (c < 0 || c > 31) {
            fields[used++] = c;
        }
        fieldEmpty = false;
    }
    m_fieldBytes.resize(used);
    m_fieldEnds.push_back(static_cast<unsigned>(used));
    m_split = true;
}

int DelimitedFile::ReadField(int number, String& text) {
    text.Clear();
    if (!m_split) SplitLine();
    if (number < 0 || number >= static_cast<int>(m_fieldEnds.size())) return 0;
    const std::string_view field = FieldView(number);
    text.Assign(field.data(), static_cast<unsigned>(field.size()));
    return 1;
}

std::string_view DelimitedFile::FieldView(int number) {
    if (!m_split) SplitLine();
    if (number < 0 || number >= static_cast<int>(m_fieldEnds.size())) return {};
    const auto n = static_cast<std::size_t>(number);
    const unsigned start = n == 0 ? 0 : m_fieldEnds[n - 1];
    return std::string_view(m_fieldBytes).substr(start, m_fieldEnds[n] - start);
}
