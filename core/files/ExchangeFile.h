#pragma once
// The text files in which table lines leave and enter the program: tab-separated text, comma-
// separated values with every text quoted, fixed-width records, and values separated by the
// national list separator.
//
// Writing: OpenForWriting; for each line, AppendField for every field in the order of their
// numbers (separated formats) or WriteField by name (fixed width, isFixedWidth); then WriteLine.
// Reading: OpenForReading; while ReadLine gives 1, ReadField by name or number for each field.
// Missing fields read as empty texts; lines are never refused for their content.
#include "core/files/DiskFile.h"

#include <memory>
#include <string_view>
#include <vector>

struct ExchangeField {
    String name;      // the column's name; fields are addressed by it
    int number = 0;   // assigned in the order of addition, from 0
    int width = 0;    // the field width of the fixed-width format
    int offset = 0;   // assigned: the widths of the fields added before it
    int nonText = 0;  // 1 for every value type but text
    int valueType = 0;
};

class ExchangeFile : public DiskFile {
public:
    enum Format { TabFormat = 1, CsvFormat = 2, FixedFormat = 3, ListSeparatorFormat = 4 };

    explicit ExchangeFile(const String& path);

    // A file of the format's class; null for a format number outside 1 to 4.
    static std::unique_ptr<ExchangeFile> Create(const String& path, int format);
    static int FormatCount() { return 4; }
    // The format's name for the format list; a single blank for an unknown number.
    static String FormatName(int format);

    void AddField(const ExchangeField& field);
    int GetField(int number, ExchangeField& field) const;
    // The number of the first field whose name equals name; 0 (number 0) when none.
    int FindField(const String& name, int& number) const;
    int FieldCount() const { return static_cast<int>(m_fields.size()); }

    [[nodiscard]] virtual int OpenForWriting();
    [[nodiscard]] virtual int OpenForReading();
    // The next line into the current line; 0 at the end of the file.
    [[nodiscard]] virtual int ReadLine() { return 0; }
    virtual int ReadField(const String& name, String& text);
    // The field's text of the current line; 0 when the line has no such field.
    virtual int ReadField(int number, String& text);
    // Writes the current line and starts a new one; 0 when the write failed.
    [[nodiscard]] virtual int WriteLine() { return 0; }
    virtual int WriteField(int number, const String& text);
    virtual int WriteField(const String& name, const String& text);
    virtual void FormatField(String& text, const ExchangeField& field);
    // Appends the next field of the current line.
    virtual int AppendField(const String& text);
    // AppendField for bytes in place, such as a line's cell (Line::CellView).
    virtual int AppendFieldBytes(std::string_view text);

    void SetNoConversion(int on) { m_noConversion = on ? 1 : 0; }
    int NoConversion() const { return m_noConversion; }
    int hasPresetFields() const { return m_presetFields; }
    int isFixedWidth() const { return m_fixedWidth; }
    const String& CurrentLine() const { return m_line; }
    // The lines read so far that were longer than a text holds, and so were cut.
    int LongLines() const { return m_longLines; }

protected:
    const ExchangeField* Field(int number) const;
    // The conversion points of the lines, unless the no-conversion flag is set.
    void ToFile() {
        if (!m_noConversion) m_line.ToFileCharset();
    }
    void FromFile() {
        if (!m_noConversion) m_line.FromFileCharset();
    }

    std::vector<ExchangeField> m_fields;
    String m_line;
    int m_fieldsWritten = 0;
    int m_totalWidth = 0;
    int m_noConversion = 1;
    int m_presetFields = 0;
    int m_fixedWidth = 0;
    int m_longLines = 0;
};
