#pragma once
// The cell value prompt (dialog 4044 "Enter cell value"): a sizable dialog whose multi-line
// entry holds the whole value of the current cell. It is created hidden; the caller places and
// sizes it, shows it, and on result 1 takes Text.
//
// Layout: the entry spans the full width of the canvas; when the user resizes the dialog, the
// three buttons keep their distances to the left and bottom edges and the entry grows from its
// own top down to the gap it had above the buttons.
#include "core/text/String.h"
#include "kit/base/Geometry.h"
#include "kit/gui/MultiLineEdit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class CellValueDialog : public AppDialog {
public:
    CellValueDialog(Window* parent, const String& text);

    // The maximum number of characters of the entry (the column format's maximum length).
    void SetTextLimit(int length);
    String Text() const { return m_text; }

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ReSize(const Event& event) override;

private:
    void ReadText();
    int Accept() { return 1; }
    // A button's remembered place: its distance to the left edge and to the bottom edge.
    struct ButtonPlace {
        Window* button = nullptr;
        int left = 0;
        int fromBottom = 0;
    };
    void RememberButton(ButtonPlace& place, Window& button);

    MultiLineEdit m_entry;
    PushButton m_ok;
    PushButton m_cancel;
    String m_text;
    Point m_entryPlace;
    int m_entryGap = 0; // between the entry's bottom and the buttons' top
    ButtonPlace m_okPlace;
    ButtonPlace m_cancelPlace;
    ButtonPlace m_helpPlace;
};
