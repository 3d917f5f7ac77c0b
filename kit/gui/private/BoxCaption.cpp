#include "kit/gui/private/BoxCaption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace kit {

namespace {

// The title bar's icon and three buttons, each about as wide as a title line is high.
constexpr int kTitleBarItems = 4;
constexpr int kItemMargin = 8;
constexpr int kCaptionMargins = 24;

} // namespace

int CaptionRoom(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + kTitleBarItems * (metrics.height() + kItemMargin) + kCaptionMargins;
}

void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(CaptionRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace kit
