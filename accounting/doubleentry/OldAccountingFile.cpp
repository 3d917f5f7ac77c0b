/*
 * Reads old accounting files by character position: ReadHeader takes the fixed-length header, and
 * two position tables tell FieldText where each field of an account or recording line stands. The
 * header has to be read first, since the reader moves forward through the file.
 */
#include "accounting/doubleentry/OldAccountingFile.h"

#include "accounting/base/AccountingTables.h"

namespace {

constexpr OldLineField kAccountFields[] = {
    {AccountColumn::Account, 4, 9, 0},
    {AccountColumn::Description, 11, 35, 0},
    {AccountColumn::Group1, 37, 40, 0},
    {AccountColumn::Group2, 42, 45, 0},
};

constexpr OldLineField kRecordingFields[] = {
    {RecordingColumn::Date, 4, 9, 1},         {RecordingColumn::Doc, 11, 15, 0},
    {RecordingColumn::Description, 17, 43, 0}, {RecordingColumn::Debit, 45, 50, 0},
    {RecordingColumn::Credit, 52, 57, 0},      {RecordingColumn::Amount, 59, 71, 1},
    {RecordingColumn::Allocation1, 73, 76, 0}, {RecordingColumn::Allocation2, 78, 79, 0},
};

} // namespace

int OldAccountingFile::ReadHeader(OldAccountingHeader& header) {
    String text;
    // A short file leaves the caller's header untouched.
    if (!m_reader.ReadText(kHeaderLength, text)) return 0;
    header.header1 = OldFixedFile::Field(text, 13, 52);
    header.header2 = OldFixedFile::Field(text, 54, 93);
    header.reportChart1 = OldFixedFile::Field(text, 136, 143);
    header.reportChart2 = OldFixedFile::Field(text, 145, 153);
    header.password = OldFixedFile::Field(text, 154, 161);
    // The header holds the password in clear; no copy of it stays behind.
    Wipe(text);
    return 1;
}

// The characters are overwritten in place first, because emptying a string need not erase its
// bytes.
void OldAccountingFile::Wipe(String& text) {
    for (unsigned i = 0; i < text.Length(); ++i)
        (void)text.SetCharAt(' ', i);
    text.Clear();
}

std::span<const OldLineField> OldAccountingFile::AccountFields() {
    return kAccountFields;
}

std::span<const OldLineField> OldAccountingFile::RecordingFields() {
    return kRecordingFields;
}

String OldAccountingFile::FieldText(const String& line, const OldLineField& field) {
    String text = OldFixedFile::Field(line, field.first, field.last);
    if (!field.typed) return text;
    // A 13-character Amount of six blanks and "1250.00" comes out as "1250.00"; a field of blanks
    // alone comes out empty.
    unsigned blanks = 0;
    while (blanks < text.Length() && text.CharAt(blanks) == ' ')
        ++blanks;
    if (blanks == 0) return text;
    String kept;
    kept.Assign(text.Text() + blanks, text.Length() - blanks);
    return kept;
}
