/*
 * Nested calls share one entry on Qt's stack of override cursors, pushed as the count leaves 0 and
 * popped as it returns there.
 */
#include "kit/gui/WaitPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace kit {

namespace {
int g_holders = 0;
}

void BeginWaitPointer() {
    if (g_holders++ == 0) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void EndWaitPointer() {
    if (g_holders == 0) return;
    if (--g_holders == 0) QGuiApplication::restoreOverrideCursor();
}

int isWaitPointerShown() {
    // Asks Qt, not the count: an override cursor of another shape on top gives 0.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor ? 1 : 0;
}

} // namespace kit
