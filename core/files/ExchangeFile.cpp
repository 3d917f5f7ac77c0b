/*
 * Keeps the field list and the current line that the text formats share, and turns a format number
 * into the object for that format. Calls by field name look up the number here and go on to the
 * virtual ReadField or WriteField by number, so a format class that overrides the numbered form
 * serves both. The numbered forms and AppendField do nothing here and give 0, which is what a
 * format gives for a way of access it does not override.
 */
#include "core/files/ExchangeFile.h"

#include "core/files/DelimitedFile.h"
#include "core/files/FixedRecordFile.h"
#include "resources/strings/StringIds.h"

#include "kit/base/StringTable.h"

ExchangeFile::ExchangeFile(const String& path) : DiskFile(path) {}

std::unique_ptr<ExchangeFile> ExchangeFile::Create(const String& path, int format) {
    switch (format) {
    case TabFormat: return std::make_unique<TabFile>(path);
    case CsvFormat: return std::make_unique<CsvFile>(path);
    case FixedFormat: return std::make_unique<FixedRecordFile>(path);
    case ListSeparatorFormat: return std::make_unique<SemicolonFile>(path);
    default: return nullptr;
    }
}

String ExchangeFile::FormatName(int format) {
    switch (format) {
    case TabFormat: return String(kit::ResourceString(kStrTabFormat));
    case CsvFormat: return String(kit::ResourceString(kStrCsvFormat));
    case FixedFormat: return String(kit::ResourceString(kStrFixedFormat));
    case ListSeparatorFormat: return String(kit::ResourceString(kStrListSeparatorFormat));
    default: return String(" ");
    }
}

void ExchangeFile::AddField(const ExchangeField& field) {
    ExchangeField copy = field;
    // The caller's number and offset are replaced, so fields of widths 10, 5 and 8 stand at
    // offsets 0, 10 and 15, with a total width of 23. A negative width adds nothing to the total.
    copy.number = FieldCount();
    copy.offset = m_totalWidth;
    m_totalWidth += field.width > 0 ? field.width : 0;
    m_fields.push_back(copy);
}

const ExchangeField* ExchangeFile::Field(int number) const {
    if (number < 0 || number >= FieldCount()) return nullptr;
    return &m_fields[static_cast<std::size_t>(number)];
}

int ExchangeFile::GetField(int number, ExchangeField& field) const {
    const ExchangeField* f = Field(number);
    if (!f) return 0;
    field = *f;
    return 1;
}

int ExchangeFile::FindField(const String& name, int& number) const {
    // Number 0 is also the first field, so only the result tells a match from a miss.
    number = 0;
    for (const ExchangeField& f : m_fields) {
        if (f.name.Compare(name) != 0) continue;
        number = f.number;
        return 1;
    }
    return 0;
}

int ExchangeFile::OpenForWriting() {
    // Text left from an earlier use of the object would otherwise run into the first new line.
    m_line.Clear();
    m_fieldsWritten = 0;
    return Open(CreateUpdateMode, 0);
}

int ExchangeFile::OpenForReading() {
    m_line.Clear();
    return Open(ReadMode, 0);
}

int ExchangeFile::ReadField(const String& name, String& text) {
    int number = 0;
    if (!FindField(name, number)) {
        text.Clear();
        return 0;
    }
    return ReadField(number, text);
}

int ExchangeFile::ReadField(int, String& text) {
    text.Clear();
    return 0;
}

int ExchangeFile::WriteField(int, const String&) { return 0; }

int ExchangeFile::WriteField(const String& name, const String& text) {
    int number = 0;
    if (!FindField(name, number)) return 0;
    return WriteField(number, text);
}

void ExchangeFile::FormatField(String&, const ExchangeField&) {}

int ExchangeFile::AppendField(const String&) { return 0; }

int ExchangeFile::AppendFieldBytes(std::string_view text) {
    // Going through the virtual AppendField gives these bytes the same treatment as a text in the
    // format's own class.
    String field;
    field.Assign(text.data(), static_cast<unsigned>(text.size()));
    return AppendField(field);
}
