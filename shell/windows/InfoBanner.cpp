#include "shell/windows/InfoBanner.h"

#include "kit/base/SystemValues.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/images/ImageIds.h"

InfoBanner::InfoBanner(Window* parent, int modal)
    : AppDialog(parent, kDlgBanner, modal), m_bitmap(kBitmapBanner), m_picture(&m_bitmap), m_button(this, 1) {
    // The button stays hidden: the banner closes on any press or key.
    m_button.Hide();
    // The picture's bottom edge stands the sizing border's height above the canvas's bottom, so
    // its top reaches that far beyond the canvas's top.
    const Rectangle canvas = CanvasRect();
    m_picture.SetRectangle(Rectangle(kit::SysValue(kit::SysSizeBorderWidth),
                                     -kit::SysValue(kit::SysSizeBorderHeight), canvas.Width() / 3,
                                     canvas.Height()));
}

InfoBanner::~InfoBanner() {
    Hide();
}

long InfoBanner::Expose(const ExposeEvt&) {
    Draw(m_picture);
    return 1;
}

// A modeless banner only hides: its owner deletes it when its time is over.
void InfoBanner::End() {
    if (isModal()) {
        EndDlg(1);
        return;
    }
    Hide();
}

long InfoBanner::MouseButtonDn(const MouseEvt&) {
    End();
    return 1;
}

long InfoBanner::KeyDown(const KeyEvt&) {
    End();
    return 1;
}

long InfoBanner::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    End();
    return 1;
}
