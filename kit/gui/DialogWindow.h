#pragma once
// A dialog built from a dialog template of the program's resources: a modal dialog (a window of
// its own that blocks the others while it runs), a modeless one, or - for templates of the panel
// style - a panel inside its parent's canvas.
//
// Show runs a modal dialog and returns when it has ended: EndDlg ends it with a result, which
// Result gives afterwards. Esc reports a click of control 2 (also when the template has none),
// Enter a click of the default push button wherever the focus stands: a focused push button is
// pressed itself, a multi-line entry takes Enter as a new line, and in a list box Enter reports
// ListBoxClk first and goes on to the default button when the handler returns 0. The system
// menu's Close reports control 2 as well. While a modal dialog runs, the idle callback pauses;
// a test's modal handler (TestSeams.h) answers it instead of a loop.
//
// A dialog is also a drawing window: Expose draws on the dialog's background.
#include "kit/base/ResID.h"
#include "kit/gui/Window.h"

class DialogWindow : public Window {
public:
    // modal: 1 for a modal dialog, 0 for a modeless one. A template that does not exist gives an
    // empty dialog (isValid 0).
    DialogWindow(Window* parent, ResID id, int modal);
    ~DialogWindow() override;

    void Show(ShowState state = ShowNormal) override;
    void EndDlg(int result);
    int Result() const;
    int isModal() const;
    int isValid() const;

    using Window::ChangeFont;
    // Selects the drawing font; with applyToControls the controls take it as well.
    Font* ChangeFont(Font* font, int applyToControls);
};
