#include "sheetview/LineCountQuestion.h"

#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/dialogs/RangeValueDialog.h"

#include <cmath>

namespace {

constexpr unsigned kPromptLimit = 128;
// The most lines a count without a limit of its own takes (insert and add): a count typed by
// mistake (a hundred million lines would take gigabytes and end the program) is refused as any
// count outside the dialog's limits is. The dialog shows it as its only limit, since every count
// from 1 up to it is carried out and 0 or less does nothing.
constexpr int kMaxInsertedLines = 1000000;

} // namespace

String LineCountQuestion::PromptText(int id) {
    String prompt(kit::ResourceString(id));
    if (prompt.Length() > kPromptLimit) prompt.SetLength(kPromptLimit);
    return prompt;
}

int LineCountQuestion::AskLineCount(int& firstLine, int prompt, int helpId, int maximum) const {
    const CellSelection& selection = m_window.Selection();
    firstLine = selection.TopLeft().GetLine();
    const int selected = selection.BottomRight().GetLine() - firstLine + 1;
    if (maximum == 0) maximum = m_window.LineCount() - firstLine;
    if (selection.isWholeLines()) return selected;
    RangeValueDialog dialog(&m_window, PromptText(prompt), static_cast<long double>(selected));
    if (helpId != 0) dialog.SetHelpId(helpId);
    dialog.SetNumeric(1);
    if (maximum > 0) dialog.SetLimits(-1.0L, static_cast<long double>(maximum));
    else dialog.SetLimits(0.0L, static_cast<long double>(kMaxInsertedLines));
    dialog.Show();
    if (!dialog.Result()) return 0;
    const long double value = std::trunc(dialog.NumberValue());
    if (value <= 0 || value > (maximum > 0 ? maximum : kMaxInsertedLines)) return 0;
    return static_cast<int>(value);
}
