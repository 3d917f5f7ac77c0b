#pragma once
// The private part of a dialog: its controls from the template, the modal run and its result.
#include "kit/base/Resources.h"
#include "kit/gui/private/WindowPrivate.h"

class DialogWindow;
class QEventLoop;

class DialogPrivate : public WindowPrivate {
public:
    DialogPrivate(DialogWindow& owner, Window* parent, const DialogResource* resource, bool modal);

    void RunModal();
    void End(int value);
    // A dialog window that the program did not place is centred over its parent when it is
    // first shown.
    void PlaceOnFirstShow();

    bool PreTranslateKey(QKeyEvent& key) override;
    bool TakesTab() const override { return false; }
    long DefaultClose(const Event& event) override;

    bool modal;
    bool valid;
    int result = 0;

private:
    void Build(Window* parent, bool panel);
    void AddControls(const DialogResource& resource, QSize unit);
    bool ClickDefault();
    bool ClickFocusedButton();
    bool ReportListEnter();

    DialogWindow& m_dialog;
    const DialogResource* m_resource;
    bool m_ended = false;
    bool m_shown = false;
    QEventLoop* m_loop = nullptr;
};
