#pragma once
// The parameters of an export or import of lines, carried from the import/export dialog to the
// commands: the file, its text format (1 to 4, as the exchange files number them; 0 for none
// chosen), whether the file's texts are in the older platforms' character set, and whether only
// the selected lines are exported.
#include "core/text/String.h"

class ExchangeSettings {
public:
    ExchangeSettings() = default;

    const String& FileName() const { return m_fileName; }
    void SetFileName(const String& name) { m_fileName = name; }
    int Format() const { return m_format; }
    void SetFormat(int format) { m_format = format; }
    int isFileCharset() const { return m_fileCharset; }
    void SetFileCharset(int on) { m_fileCharset = on ? 1 : 0; }
    int isSelectedLinesOnly() const { return m_selectedLinesOnly; }
    void SetSelectedLinesOnly(int on) { m_selectedLinesOnly = on ? 1 : 0; }

private:
    String m_fileName;
    int m_format = 0;
    int m_fileCharset = 0;
    int m_selectedLinesOnly = 0;
};
