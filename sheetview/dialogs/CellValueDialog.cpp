/*
 * Lets the user edit one text in an entry that grows and shrinks with the dialog. The constructor
 * measures the template's layout once, and ReSize rebuilds the positions from those measurements
 * rather than from the previous size, so repeated resizing adds up no error. The text is copied
 * out of the entry only on OK; otherwise Text stays empty.
 */
#include "sheetview/dialogs/CellValueDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

#include <algorithm>

CellValueDialog::CellValueDialog(Window* parent, const String& text)
    : AppDialog(parent, kDlgCellValue, 1), m_entry(this, 11), m_ok(this, 1), m_cancel(this, 2) {
    SetHelpId(kHelpCellValue);
    if (!text.isEmpty()) m_entry.SetText(TextOf(text));
    // An empty selection at 0 puts the cursor before the first character, with nothing selected.
    m_entry.SetSelection(Selection(0, 0));
    m_entryPlace = Point(0, m_entry.GetPosition().Y());
    m_entry.ChangePosition(m_entryPlace);
    m_entry.ChangeSize(Dimension(CanvasRect().Right(), m_entry.GetSize().Height()));
    // Measured after the entry has been moved and widened, from its final top and height.
    m_entryGap = m_ok.GetPosition().Y() - (m_entryPlace.Y() + m_entry.GetSize().Height());
    RememberButton(m_okPlace, m_ok);
    RememberButton(m_cancelPlace, m_cancel);
    // Remembered last, because ReSize takes a set help button as the sign that all places and the
    // gap are known.
    RememberButton(m_helpPlace, HelpButton());
    m_entry.SetFocus();
}

void CellValueDialog::RememberButton(ButtonPlace& place, Window& button) {
    place.button = &button;
    place.left = button.GetPosition().X();
    // With the canvas bottom at 200 and the button at 170 this is 30; when the bottom moves to
    // 300, ReSize puts the button at 270.
    place.fromBottom = CanvasRect().Bottom() - button.GetPosition().Y();
}

void CellValueDialog::SetTextLimit(int length) {
    m_entry.SetTextLimit(length);
}

void CellValueDialog::ReadText() {
    m_text = ControlText(m_entry);
}

long CellValueDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    EndOnOkOrCancel(event, [this] {
        ReadText();
        return Accept();
    });
    return 1;
}

long CellValueDialog::ReSize(const Event&) {
    // A size event before the places are remembered (while the dialog is being built) has
    // nothing to keep.
    if (!m_helpPlace.button) return 1;
    const Rectangle canvas = CanvasRect();
    int buttonsTop = canvas.Bottom();
    for (ButtonPlace* place : {&m_okPlace, &m_cancelPlace, &m_helpPlace}) {
        const int top = canvas.Bottom() - place->fromBottom;
        place->button->ChangePosition(Point(place->left, top));
        // The smallest top counts, so the entry stays above every button even if they are not in
        // one row.
        buttonsTop = std::min(buttonsTop, top);
    }
    // With the buttons at 270, a gap of 8 and the entry starting at 10, the height is 252. In a
    // very low dialog the difference would be negative and is held at 0.
    const int height = std::max(0, buttonsTop - m_entryGap - m_entryPlace.Y());
    m_entry.ChangePosition(m_entryPlace);
    m_entry.ChangeSize(Dimension(canvas.Right(), height));
    return 1;
}
