#pragma once
// An old accounting file (".AC1") of the older generation, read field by field: a header of 1000
// characters with the two page headers, the names of the two report charts and the password,
// then two blocks of fixed-width lines (OldFixedFile.h), the accounts and the recordings. Only
// the core's reader is used, so the fuzz build reads these files as the import does.
//
// Header positions (0-based, inclusive): header 1 13-52, header 2 54-93, report chart 1 136-143,
// report chart 2 145-153, password 154-161; everything else is ignored. Account lines: Account
// 4-9, Description 11-35, GR1 37-40, GR2 42-45. Recording lines: Date 4-9, Doc 11-15, Description
// 17-43, Ct Debit 45-50, Ct Credit 52-57, Amount 59-71, CA1 73-76, CA2 78-79.
#include "core/files/OldFixedFile.h"
#include "core/text/String.h"

#include <span>

class DiskFile;
class SheetCells;

struct OldAccountingHeader {
    String header1;
    String header2;
    String reportChart1;
    String reportChart2;
    String password;
};

// Where a field of an old line stands and the column it goes to.
struct OldLineField {
    int columnId;
    unsigned first;
    unsigned last;
    int typed; // 1: a date or an amount, read as typed input (leading blanks removed first)
};

// A field of an old line that its format refused: the table, the value read, the message, the line.
struct OldFieldRefusal {
    SheetCells* window;
    String value;
    int textId;
    int line;
};

class OldAccountingFile {
public:
    static constexpr unsigned kHeaderLength = 1000;

    explicit OldAccountingFile(DiskFile& file) : m_reader(file) {}

    // The header's fields, cleaned; 0 when the file is shorter than the header.
    [[nodiscard]] int ReadHeader(OldAccountingHeader& header);
    OldFixedFile::BlockStart ReadBlockStart(int& count) { return m_reader.ReadBlockStart(count); }
    OldFixedFile& Reader() { return m_reader; }
    [[nodiscard]] int ReadLine(String& line) { return m_reader.ReadLine(line); }

    static std::span<const OldLineField> AccountFields();
    static std::span<const OldLineField> RecordingFields();
    // The field's text: cut and cleaned, a typed field without its leading blanks.
    static String FieldText(const String& line, const OldLineField& field);
    // Overwrites the text's bytes before emptying it (a password read in clear).
    static void Wipe(String& text);

private:
    OldFixedFile m_reader;
};
