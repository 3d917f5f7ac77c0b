#include "kit/gui/private/DialogPrivate.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Modal.h"
#include "kit/gui/private/OwnedWindows.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/TextMetrics.h"
#include "kit/gui/private/ToolData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

QRect ToPixels(const Rectangle& units, QSize unit) {
    return QRect(units.Left() * unit.width() / 4, units.Top() * unit.height() / 8,
                 units.Width() * unit.width() / 4, units.Height() * unit.height() / 8);
}

// A drop-down list's template height counts the list it drops down; the closed control is one
// field high at the top of that room, so that it covers none of the controls drawn below it.
QRect PlaceOf(const DialogControl& control, const QWidget& widget, QSize unit) {
    QRect place = ToPixels(control.place, unit);
    if (control.kind == ComboBoxControl)
        place.setHeight(std::min(place.height(), widget.sizeHint().height()));
    return place;
}

} // namespace

DialogPrivate::DialogPrivate(DialogWindow& owner, Window* parent, const DialogResource* resource,
                             bool isModal)
    : WindowPrivate(owner), modal(isModal), valid(resource != nullptr), m_dialog(owner),
      m_resource(resource) {
    SetParent(parent);
    const bool panel =
        resource && (resource->style & DialogPanel) && !isModal && parent && KitAccess::Of(*parent).Canvas();
    Build(parent, panel);
}

void DialogPrivate::Build(Window* parent, bool panel) {
    QWidget* parentWidget = nullptr;
    if (parent && panel)
        parentWidget = KitAccess::Of(*parent).Canvas();
    else if (parent && KitAccess::Of(*parent).Outer())
        parentWidget = KitAccess::Of(*parent).Outer()->window();
    auto* canvas = new CanvasWidget(*this, parentWidget);
    // A window template without a caption is a banner: a frameless panel over its owner.
    if (panel)
        canvas->setProperty(kPanelProperty, true);
    else if (m_resource && m_resource->title && !*m_resource->title)
        canvas->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    else
        // Title and close button only: a minimised modal dialog would leave its disabled owner
        // with nothing to click.
        canvas->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
    kit::KeepUsable(*canvas);
    canvas->setFocusPolicy(Qt::ClickFocus);
    canvas->hide();
    SetWidgets(canvas, canvas, true);
    GetSurface()->SetDefaultBackground(kit::ToQColor(kit::SystemColor(kit::SysColorDialogBackground)));
    if (!m_resource) return;
    canvas->setWindowTitle(kit::ToQString(m_resource->title));
    const QSize unit = kit::AverageCharacter(canvas->font());
    canvas->resize(ToPixels(Rectangle(Point(), m_resource->size), unit).size());
    // Shrinking a dialog would cut off its fields and buttons; only a sizing border lets the
    // user resize it (the dialog then lays itself out on ReSize).
    if (!panel && !(m_resource->style & DialogSizingBorder)) {
        canvas->setFixedSize(canvas->size());
        canvas->setProperty(kit::kFixedSizeProperty, true);
    }
    AddControls(*m_resource, unit);
}

void DialogPrivate::AddControls(const DialogResource& resource, QSize unit) {
    std::vector<QWidget*> inOrder;
    for (const DialogControl& c : resource.controls) {
        QWidget* widget = kit::MakeControlWidget(c.kind, c.id, c.text, c.style, Canvas(), *this);
        widget->setGeometry(PlaceOf(c, *widget, unit));
        widget->setVisible(!(c.style & StyleHidden));
        widget->setEnabled(!(c.style & StyleDisabled));
        kit::MarkDefault(*widget, (c.style & StyleDefault) != 0);
        AddControlWidget(c.id, widget);
        inOrder.push_back(widget);
    }
    kit::ConnectLabels(inOrder);
}

void DialogPrivate::RunModal() {
    result = 0;
    m_ended = false;
    kit::ModalScope scope;
    QWidget* widget = Outer();
    widget->setWindowModality(Qt::ApplicationModal);
    PlaceOnFirstShow();
    widget->show();
    kit::test::ModalRequest request(kit::test::ModalRequest::DialogRun, &m_dialog);
    if (!kit::AnswerByHandler(request) && !m_ended) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    if (Outer()) Outer()->hide();
}

void DialogPrivate::PlaceOnFirstShow() {
    QWidget* widget = Outer();
    if (m_shown || !widget->isWindow()) return;
    m_shown = true;
    if (widget->pos() != QPoint(0, 0)) return;
    // A maximised owner may not have its final geometry from the desktop yet: it will fill its
    // screen's free area.
    const QWidget* over = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : QApplication::primaryScreen();
    const bool overFills = over && (over->isMaximized() || over->isFullScreen());
    const QRect area = over && !overFills ? over->geometry() : screen->availableGeometry();
    widget->move(area.center() - widget->rect().center());
}

void DialogPrivate::End(int value) {
    result = value;
    m_ended = true;
    if (m_loop) m_loop->quit();
    if (!modal && Outer()) Outer()->hide();
}

bool DialogPrivate::ClickDefault() {
    for (QObject* child : Canvas()->children()) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (!button || !button->property(kit::kDefaultProperty).toBool()) continue;
        if (button->isHidden() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    return false;
}

// A push button with the focus is the one Enter presses, as its space bar would.
bool DialogPrivate::ClickFocusedButton() {
    auto* button = qobject_cast<QPushButton*>(Canvas()->focusWidget());
    if (!button || !Canvas()->isAncestorOf(button)) return false;
    button->click();
    return true;
}

// Enter in a list box is its double click when the dialog gives the list's line a meaning (its
// handler reports the event handled); otherwise it goes on to the default button.
bool DialogPrivate::ReportListEnter() {
    const QListWidget* list = FocusedList();
    return list && ReportControl(EvListBoxClk, list->property(kit::kControlIdProperty).toInt()) != 0;
}

// Enter presses the default button wherever the focus stands; a multi-line entry keeps its Enter
// for a new line and never passes it here.
bool DialogPrivate::PreTranslateKey(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        ReportControl(EvButtonClick, 2);
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    return ClickFocusedButton() || ReportListEnter() || ClickDefault();
}

long DialogPrivate::DefaultClose(const Event&) {
    ReportControl(EvButtonClick, 2);
    return 1;
}
