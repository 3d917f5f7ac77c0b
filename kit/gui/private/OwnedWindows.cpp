#include "kit/gui/private/OwnedWindows.h"

#include <QWidget>

namespace kit {

void KeepUsable(QWidget& window) {
    if (!window.isWindow() || !window.parentWidget() || window.testAttribute(Qt::WA_ForceDisabled)) return;
    window.setEnabled(true); // Qt lets a window be enabled inside a disabled parent
}

void KeepOwnedWindowsUsable(QWidget& topLevel) {
    for (QWidget* child : topLevel.findChildren<QWidget*>())
        if (child->isWindow()) KeepUsable(*child);
}

} // namespace kit
