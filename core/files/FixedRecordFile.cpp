/*
 * Builds and cuts records by position: WriteField puts a text at its field's offset in the current
 * line, WriteLine writes the line and blanks it for the next record, and ReadField takes the same
 * span out again. FitLineToWidth keeps the line at the total width, so the fields must all be
 * added before the first record is handled.
 */
#include "core/files/FixedRecordFile.h"

#include <cstring>

FixedRecordFile::FixedRecordFile(const String& path) : ExchangeFile(path) {
    m_fixedWidth = 1;
}

void FixedRecordFile::FitLineToWidth() {
    const unsigned width = static_cast<unsigned>(m_totalWidth);
    if (m_line.Length() != width) m_line.SetLength(width);
}

void FixedRecordFile::FormatField(String& text, const ExchangeField& field) {
    if (field.nonText && text.Length() == 0) text = "0";
    const unsigned width = field.width > 0 ? static_cast<unsigned>(field.width) : 0;
    // A longer text would overwrite the fields behind this one.
    if (text.Length() > width) text.SetLength(width);
    // With width 6, "42" becomes four blanks and "42".
    if (field.nonText) text.Pad(' ', width, 0);
}

int FixedRecordFile::WriteField(int number, const String& text) {
    const ExchangeField* field = Field(number);
    if (!field) return 0;
    FitLineToWidth();
    String formatted(text);
    FormatField(formatted, *field);
    for (unsigned i = 0; i < formatted.Length(); ++i)
        m_line.SetCharAt(formatted.Text()[i], static_cast<unsigned>(field->offset) + i);
    return 1;
}

int FixedRecordFile::WriteLine() {
    ToFile();
    // The fit follows the conversion, so the record has its full width whatever the conversion did
    // to the length.
    FitLineToWidth();
    const int written = WriteString(m_line);
    m_line.Clear();
    FitLineToWidth();
    return written;
}

// A last record cut short (trailing blanks stripped by an editor, say) is still a record: its
// missing places read as blanks, so its fields are not lost.
int FixedRecordFile::ReadLine() {
    // A record of no width would be read forever.
    if (m_totalWidth <= 0) return 0;
    const int read = ReadStringUpTo(m_line, static_cast<unsigned>(m_totalWidth));
    if (read) FitLineToWidth();
    FromFile();
    return read;
}

int FixedRecordFile::ReadField(int number, String& text) {
    text.Clear();
    const ExchangeField* field = Field(number);
    if (!field) return 0;
    const int end = field->offset + field->width;
    const int available = static_cast<int>(m_line.Length());
    if (field->offset < available) {
        // A field at offset 10 of width 5 gives two characters from a line of 12; one that starts
        // behind the line's end stays empty, still with result 1.
        const int to = end < available ? end : available;
        text.Assign(m_line.Text() + field->offset, static_cast<unsigned>(to - field->offset));
    }
    text.StripControlChars();
    text.Trim(0, ' ');
    text.Trim(1, ' ');
    return 1;
}
