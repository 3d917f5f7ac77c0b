/*
 * Edits the display settings of one column on the copy m_column. Fill puts the copy into the
 * controls once, at construction; the copy then stays as it was until GetColumn reads the controls
 * back into it. Date formats are translated to the national letters on the way in and back to d, m
 * and y on the way out. The width is checked when OK is pressed, before the dialog ends.
 */
#include "shell/dialogs/ColumnDisplayDialog.h"

#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "sheetview/dialogs/ShowInfoBox.h"

namespace {

constexpr int kAlignmentCount = 3;
// Widths in tenths of a millimetre: a column is at most 100 cm wide, so that the pixel widths of
// a view add up within an int and no column is laid out to the left of its start.
constexpr int kMaxWidth = 10000;

// An empty resource string gives '\0', which Substitute takes as "leave this letter alone".
char LetterOf(int id) {
    const char* text = kit::ResourceString(id);
    return *text ? *text : '\0';
}

void Substitute(String& format, char from, char to) {
    if (from && to) format.SubstituteChar(from, to);
}

} // namespace

ColumnDisplayDialog::ColumnDisplayDialog(Window* parent, const Column& column)
    : AppDialog(parent, kDlgColumnDisplay, 1), m_name(this, 11), m_heading(this, 13), m_description(this, 15),
      m_format(this, 17), m_width(this, 19), m_alignment(this, 21), m_lineBreak(this, 22),
      m_protected(this, 23), m_visible(this, 24), m_ok(this, 1), m_cancel(this, 2), m_column(column) {
    SetHelpId(kHelpColumnDisplay);
    Fill();
}

// With T, M and J as national letters, "dd.mm.yy" becomes "TT.MM.JJ". The replacements run one
// after another on the same text, so a national letter must not equal a standard letter that is
// replaced later: a day letter 'm' would be turned into the month letter.
String ColumnDisplayDialog::NationalDateFormat(String format) {
    Substitute(format, 'd', LetterOf(kStrDayLetter));
    Substitute(format, 'm', LetterOf(kStrMonthLetter));
    Substitute(format, 'y', LetterOf(kStrYearLetter));
    return format;
}

String ColumnDisplayDialog::StoredDateFormat(String format) {
    Substitute(format, LetterOf(kStrDayLetter), 'd');
    Substitute(format, LetterOf(kStrMonthLetter), 'm');
    Substitute(format, LetterOf(kStrYearLetter), 'y');
    return format;
}

void ColumnDisplayDialog::Fill() {
    // The alignment names have consecutive string ids, and the list line equals the alignment
    // value, so no mapping is needed in either direction.
    for (int i = 0; i < kAlignmentCount; ++i)
        m_alignment.AddString(kit::ResourceString(kStrFirstAlignment + i));
    m_alignment.SetCurrentIndex(m_column.Alignment());
    m_name.SetText(TextOf(m_column.Name()));
    m_heading.SetText(TextOf(m_column.Heading()));
    m_description.SetText(TextOf(m_column.Description()));
    const int isDate = m_column.GetFieldFormat().Type() == FieldFormat::Date;
    m_format.SetText(TextOf(isDate ? NationalDateFormat(m_column.Format()) : m_column.Format()));
    String width;
    width.SetCentimetres(m_column.Width());
    m_width.SetText(TextOf(width));
    m_protected.SetCheck(m_column.isProtected());
    m_visible.SetCheck(m_column.isVisible());
    m_lineBreak.SetCheck(m_column.isLineBreak());
    if (m_column.isProtectionFixed()) m_protected.Disable();
}

Column ColumnDisplayDialog::GetColumn() {
    m_column.SetHeading(ControlText(m_heading));
    m_column.SetDescription(ControlText(m_description));
    const String format = ControlText(m_format);
    // The dialog never changes the field type, so this makes the same choice as Fill and a date
    // format is translated back exactly when it was translated before.
    const int isDate = m_column.GetFieldFormat().Type() == FieldFormat::Date;
    m_column.SetFormat(isDate ? StoredDateFormat(format) : format);
    m_column.SetProtected(m_protected.GetCheck());
    const int alignment = m_alignment.GetCurrentIndex();
    // A negative index means that no line is selected; the column then keeps its alignment.
    if (alignment >= 0) m_column.SetAlignment(alignment);
    m_column.SetVisible(m_visible.GetCheck());
    m_column.SetLineBreak(m_lineBreak.GetCheck());
    m_column.SetWidth(ControlText(m_width).ReadCentimetres());
    return m_column;
}

int ColumnDisplayDialog::AcceptWidth() {
    const int width = ControlText(m_width).ReadCentimetres();
    // One centimetre is 100 units, so 2.5 cm reads as 250 and 100 cm as 10000, the largest width
    // accepted.
    if (width >= 0 && width <= kMaxWidth) return 1;
    ShowInfoBox(this, kStrWidthRefused);
    return 0;
}

long ColumnDisplayDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event, [this] { return AcceptWidth(); })) return 1;
    switch (event.GetControlID()) {
    // The check boxes are switched here, by control id; GetColumn later reads the state that
    // Toggle left.
    case 22:
        Toggle(m_lineBreak);
        break;
    case 23:
        Toggle(m_protected);
        break;
    case 24:
        Toggle(m_visible);
        break;
    default:
        break;
    }
    return 1;
}
