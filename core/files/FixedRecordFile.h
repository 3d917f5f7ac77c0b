#pragma once
// The fixed-width exchange format: every line is a record of the total width of the fields,
// without a line end; each field stands at its offset, texts left-aligned, other values
// right-aligned, padded with blanks.
#include "core/files/ExchangeFile.h"

class FixedRecordFile : public ExchangeFile {
public:
    explicit FixedRecordFile(const String& path);

    // The next record of the total width; a last record cut short is filled up with blanks.
    // 0 at the end of the file.
    [[nodiscard]] int ReadLine() override;
    int ReadField(int number, String& text) override;
    using ExchangeFile::ReadField;
    [[nodiscard]] int WriteLine() override;
    int WriteField(int number, const String& text) override;
    using ExchangeFile::WriteField;
    void FormatField(String& text, const ExchangeField& field) override;

private:
    void FitLineToWidth();
};
