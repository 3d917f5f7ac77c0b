#include "core/files/DelimitedFile.h"

#include "core/text/NationalSettings.h"

#include <cstdint>
#include <cstring>
#include <string_view>

DelimitedFile::DelimitedFile(const String& path, char separator, int quoteAlways)
    : ExchangeFile(path), m_separator(separator), m_quoteAlways(quoteAlways) {}

SemicolonFile::SemicolonFile(const String& path) : DelimitedFile(path, ListSeparatorChar(), 0) {}

namespace {

// Whether the text holds the separator, and whether it holds a quote, tested eight bytes at a time.
void FindSeparatorAndQuote(std::string_view text, char separator, bool& hasSeparator, bool& hasQuote) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const auto holds = [](std::uint64_t word, std::uint64_t pattern) {
        const std::uint64_t x = word ^ pattern; // the bytes sought become 0
        return ((x - ones) & ~x & highs) != 0;
    };
    const std::uint64_t separators = ones * static_cast<unsigned char>(separator), quotes = ones * '"';
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        hasSeparator |= holds(word, separators);
        hasQuote |= holds(word, quotes);
    }
    for (; i < text.size(); ++i) {
        hasSeparator |= text[i] == separator;
        hasQuote |= text[i] == '"';
    }
}

} // namespace

// A field holding the separator is quoted whatever its type, so that a separator that is also the
// decimal point never splits a number; a text starting with a quote is quoted so that its quote
// is not taken for the opening one. Fields are short: one pass over the bytes tells both.
void DelimitedFile::AppendFormatted(std::string& out, std::string_view text,
                                    const ExchangeField& field) const {
    if (field.nonText && text.empty()) text = "0";
    bool hasSeparator = false, hasQuote = false;
    FindSeparatorAndQuote(text, m_separator, hasSeparator, hasQuote);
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
    if (m_lineBytes.size() > String::kLimit - 1) m_lineBytes.resize(String::kLimit - 1);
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

// A file whose first block holds carriage returns and no line feed ends its lines at the
// carriage returns (the old line end of some systems); any other file ends them at line feeds.
int DelimitedFile::OpenForReading() {
    m_lineEnd = '\n';
    if (!ExchangeFile::OpenForReading()) return 0;
    String probe;
    if (ReadStringUpTo(probe, String::kLimit - 1) && !std::memchr(probe.Text(), '\n', probe.Length()) &&
        std::memchr(probe.Text(), '\r', probe.Length()))
        m_lineEnd = '\r';
    return Rewind();
}

// A line longer than a text can hold keeps what fits, and is counted: one byte more than fits is
// read to tell.
int DelimitedFile::ReadLine() {
    m_line.Clear();
    m_split = false;
    if (!ReadTextLine(m_readBuffer, String::kLimit, m_lineEnd)) return 0;
    if (m_readBuffer.size() > String::kLimit - 1) {
        m_readBuffer.resize(String::kLimit - 1);
        ++m_longLines;
    }
    m_line.Assign(m_readBuffer.data(), static_cast<unsigned>(m_readBuffer.size()));
    FromFile();
    return 1;
}

namespace {

// The first position from `from` on that holds the stop byte or a control character (which every
// field leaves out), or the line's size; eight bytes are tested at a time.
std::size_t StopOrControl(std::string_view line, std::size_t from, char stop) {
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL, ones = 0x0101010101010101ULL,
                            controls = 0xE0E0E0E0E0E0E0E0ULL;
    const std::uint64_t stops = ones * static_cast<unsigned char>(stop);
    const auto zeroBytes = [](std::uint64_t word) { return ~(((word & lows) + lows) | word | lows); };
    std::size_t i = from;
    for (; i + 8 <= line.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + i, 8);
        const std::uint64_t found = zeroBytes(word & controls) | zeroBytes(word ^ stops);
        if (found) return i + static_cast<std::size_t>(__builtin_ctzll(found) / 8);
    }
    while (i < line.size() && line[i] != stop && static_cast<unsigned char>(line[i]) >= 32)
        ++i;
    return i;
}

} // namespace

void DelimitedFile::SplitLine() {
    m_fields.clear();
    m_fieldBytes.clear();
    const std::string_view line = m_line.View();
    m_fieldBytes.reserve(line.size());
    // A line of n separators has n + 1 fields; each field ends at a separator or the line end.
    for (std::size_t i = 0; i <= line.size();)
        i = SplitField(line, i) + 1;
    m_split = true;
}

// A field in quotes that closes before the separator, or one without quotes, holds its content
// as it lies, unless it has a control character: then, and for doubled or stray quotes, the
// byte-wise way gives the content.
std::size_t DelimitedFile::SplitField(std::string_view line, std::size_t from) {
    if (from < line.size() && line[from] == '"') {
        const std::size_t close = StopOrControl(line, from + 1, '"');
        const std::size_t end = close + 1;
        if (close == line.size() || line[close] != '"' || (end < line.size() && line[end] != m_separator))
            return RewriteField(line, from);
        m_fields.emplace_back(line.data() + from + 1, close - from - 1);
        return end;
    }
    const std::size_t end = StopOrControl(line, from, m_separator);
    if (end < line.size() && line[end] != m_separator) return RewriteField(line, from);
    m_fields.emplace_back(line.data() + from, end - from);
    return end;
}

std::size_t DelimitedFile::RewriteField(std::string_view line, std::size_t from) {
    const std::size_t start = m_fieldBytes.size();
    bool inQuotes = false, fieldEmpty = true;
    std::size_t i = from;
    while (i < line.size()) {
        const char c = line[i];
        if (c == m_separator && !inQuotes) break;
        ++i;
        if (c == '"' && inQuotes) {
            if (i < line.size() && line[i] == '"') {
                m_fieldBytes += '"';
                ++i;
            } else if (i == line.size() || line[i] == m_separator) {
                inQuotes = false;
            } else {
                m_fieldBytes += c;
            }
        } else if (c == '"' && fieldEmpty) {
            inQuotes = true;
        } else if (c < 0 || c > 31) {
            m_fieldBytes += c;
        }
        fieldEmpty = false;
    }
    m_fields.push_back(std::string_view(m_fieldBytes).substr(start));
    return i;
}

int DelimitedFile::ReadField(int number, String& text) {
    text.Clear();
    if (!m_split) SplitLine();
    if (number < 0 || number >= static_cast<int>(m_fields.size())) return 0;
    const std::string_view field = FieldView(number);
    text.Assign(field.data(), static_cast<unsigned>(field.size()));
    return 1;
}

std::span<const std::string_view> DelimitedFile::Fields() {
    if (!m_split) SplitLine();
    return m_fields;
}

std::string_view DelimitedFile::FieldView(int number) {
    if (!m_split) SplitLine();
    if (number < 0 || number >= static_cast<int>(m_fields.size())) return {};
    return m_fields[static_cast<std::size_t>(number)];
}
