/*
 * Builds a child window from a sizing border, a title bar and a canvas, and turns mouse input on
 * them into moves, sizes and state changes. Show, Hide and PlaceNormal are the ways to change its
 * state or visibility, with SetState doing the work of a state change. Which child is active is
 * decided by ChildArea: the frame asks through Activate and is told through SetActive. The window,
 * the area and the widget can each go away before the frame, so their pointers are tested before
 * use where that can happen.
 */
#include "kit/gui/private/ChildFrame.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Bits, so that a corner is two edges at once: top left is 3, bottom right is 12.
enum Edge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };
constexpr int kMinimumWidth = 80;
constexpr int kMinimumHeight = 40;

// Serves both as the layout's margin and as the reach of the sizing edges, so a press that sizes
// falls on the strip that title bar and canvas leave free.
int Border() {
    return kit::SysValue(kit::SysSizeBorderWidth);
}

} // namespace

TitleBar::TitleBar(ChildFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
    // Must come before the buttons are added, since AddButton takes their size from height().
    setFixedHeight(kit::SysValue(kit::SysTitleBarHeight));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 1, 1);
    layout->setSpacing(0);
    layout->addStretch(1);
    m_minimise = AddButton(QStyle::SP_TitleBarMinButton);
    m_maximise = AddButton(QStyle::SP_TitleBarMaxButton);
    m_close = AddButton(QStyle::SP_TitleBarCloseButton);
    QObject::connect(m_minimise, &QToolButton::clicked, [this] { m_frame.Show(ShowMinimised); });
    QObject::connect(m_maximise, &QToolButton::clicked, [this] { m_frame.ToggleMaximised(); });
    QObject::connect(m_close, &QToolButton::clicked, [this] { m_frame.SystemClose(); });
}

QToolButton* TitleBar::AddButton(int standardIcon) {
    auto* button = new QToolButton(this);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    button->setAutoRaise(false); // its own face: the glyph does not sit on the caption's colour
    // As the buttons take no focus, Qt's click focus goes up to the frame widget, whose proxy is
    // the canvas.
    button->setFocusPolicy(Qt::NoFocus);
    const int side = height() - 2;
    button->setFixedSize(side, side);
    layout()->addWidget(button);
    return button;
}

void TitleBar::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TitleBar::SetIcon(const QImage& icon) {
    m_icon = icon;
    update();
}

void TitleBar::SetActive(bool active) {
    m_active = active;
    update();
}

void TitleBar::SetButton(FrameDecoration decoration, bool on) {
    // Only remembered here, because the button is also hidden while the frame is minimised;
    // ShowMinimiseButton combines the two conditions.
    if (decoration == DecorationMinimise) m_minimiseAllowed = on;
    if (decoration == DecorationMaximise) m_maximise->setVisible(on);
    if (decoration == DecorationSystemMenu) m_close->setVisible(on);
    ShowMinimiseButton();
    update();
}

void TitleBar::ShowMinimiseButton() {
    m_minimise->setVisible(m_minimiseAllowed && !m_minimised);
}

void TitleBar::ShowStateButtons(ShowState state) {
    // A minimised frame gets the restore button too, as ToggleMaximised leads back to normal from
    // either state.
    m_restore = state != ShowNormal;
    m_minimised = state == ShowMinimised;
    m_maximise->setIcon(
        style()->standardIcon(m_restore ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
    ShowMinimiseButton();
    update();
}

int TitleBar::CaptionLeft() const {
    // With an icon this is 3 before it, its side of height() - 4, and 4 after it: a bar 20 high
    // gives 23. paintEvent places the icon by the same numbers, so both must change together.
    return m_icon.isNull() ? 3 : 3 + (height() - 4) + 4;
}

// The buttons have a fixed side and sit at the right edge with a margin of one pixel.
QString TitleBar::ShownCaption() const {
    const int side = height() - 2;
    const int buttons = static_cast<int>(ShownButtons().size());
    // A bar 300 wide and 20 high with three buttons and no icon leaves 300 - 1 - 54 - 2 - 3 = 240.
    // In a very narrow bar this goes below zero, hence the limit in the next line.
    const int room = width() - 1 - buttons * side - 2 - CaptionLeft();
    return fontMetrics().elidedText(m_caption, Qt::ElideRight, std::max(room, 0));
}

QStringList TitleBar::ShownButtons() const {
    QStringList shown;
    // isHidden tells whether the button itself was hidden, so the answer also holds while the
    // frame is not on screen.
    if (!m_minimise->isHidden()) shown << "minimise";
    if (!m_maximise->isHidden()) shown << (m_restore ? "restore" : "maximise");
    if (!m_close->isHidden()) shown << "close";
    return shown;
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    // The active group's colours: the caption stays readable while the main frame is disabled.
    const QPalette::ColorGroup group = QPalette::Active;
    painter.fillRect(rect(), colors.color(group, m_active ? QPalette::Highlight : QPalette::Mid));
    if (!m_icon.isNull()) {
        const int side = height() - 4;
        painter.drawImage(QRect(3, 2, side, side), m_icon);
    }
    const int x = CaptionLeft();
    painter.setPen(colors.color(group, m_active ? QPalette::HighlightedText : QPalette::WindowText));
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, ShownCaption());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    m_frame.Activate();
    if (event->button() != Qt::LeftButton || m_frame.isMaximised()) return;
    m_dragging = true;
    // Mixes global and parent coordinates, but the difference cancels out in the move: a press at
    // x 500 with the frame at 40 gives 460, and a pointer at 510 then puts the frame at 50.
    m_dragOffset = event->globalPosition().toPoint() - m_frame.Widget()->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) m_frame.Widget()->move(event->globalPosition().toPoint() - m_dragOffset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent*) {
    m_dragging = false;
    m_frame.ToggleMaximised();
}

ChildFrameWidget::ChildFrameWidget(ChildFrame& frame, QWidget* parent) : QFrame(parent), m_frame(&frame) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Moves must arrive without a pressed button too, or the cursor could not change over the
    // border.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void ChildFrameWidget::moveEvent(QMoveEvent*) {
    if (m_frame && m_frame->Window()) m_frame->Window()->Send(Event(EvMove));
}

int ChildFrameWidget::EdgesAt(QPoint p) const {
    // Only a sizable frame in its normal state has edges to drag; 0 also tells mousePressEvent to
    // start no sizing.
    if (!m_frame || !m_frame->isSizable() || m_frame->isMinimised() || m_frame->isMaximised()) return 0;
    const int reach = Border();
    int edges = 0;
    if (p.x() < reach) edges |= EdgeLeft;
    // With a width of 320 and a border of 4, x from 316 to 319 is the right edge and 0 to 3 the
    // left.
    if (p.x() >= width() - reach) edges |= EdgeRight;
    if (p.y() < reach) edges |= EdgeTop;
    if (p.y() >= height() - reach) edges |= EdgeBottom;
    return edges;
}

void ChildFrameWidget::mousePressEvent(QMouseEvent* event) {
    if (m_frame) m_frame->Activate();
    m_edges = event->button() == Qt::LeftButton ? EdgesAt(event->position().toPoint()) : 0;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
}

void ChildFrameWidget::ShowEdgeCursor(int edges) {
    const bool horizontal = edges & (EdgeLeft | EdgeRight);
    const bool vertical = edges & (EdgeTop | EdgeBottom);
    // The top left and bottom right corners lie on the falling diagonal, the other two on the
    // rising one.
    const bool falling = (edges & (EdgeLeft | EdgeTop)) == (EdgeLeft | EdgeTop) ||
                         (edges & (EdgeRight | EdgeBottom)) == (EdgeRight | EdgeBottom);
    if (!edges)
        unsetCursor();
    else if (horizontal && vertical)
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else
        setCursor(horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void ChildFrameWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_edges) {
        ShowEdgeCursor(EdgesAt(event->position().toPoint()));
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - m_pressGlobal;
    // Works from the geometry at the press and the whole distance since then, so a drag beyond the
    // limit and back brings the edge under the pointer again.
    QRect g = m_pressGeometry;
    // The opposite edge stays where it is. With left 100 and right 299, a drag of 150 to the right
    // asks for 250 and stops at 219.
    if (m_edges & EdgeLeft) g.setLeft(std::min(g.left() + d.x(), g.right() - kMinimumWidth));
    if (m_edges & EdgeRight) g.setRight(std::max(g.right() + d.x(), g.left() + kMinimumWidth));
    if (m_edges & EdgeTop) g.setTop(std::min(g.top() + d.y(), g.bottom() - kMinimumHeight));
    if (m_edges & EdgeBottom) g.setBottom(std::max(g.bottom() + d.y(), g.top() + kMinimumHeight));
    setGeometry(g);
}

void ChildFrameWidget::mouseReleaseEvent(QMouseEvent*) {
    m_edges = 0;
}

ChildFrame::ChildFrame(WindowPrivate& window, ChildArea& area)
    : m_window(&window), m_area(&area), m_widget(new ChildFrameWidget(*this, &area.Canvas())) {
    auto* layout = new QVBoxLayout(m_widget);
    const int border = Border();
    layout->setContentsMargins(border, border, border, border);
    layout->setSpacing(0);
    m_title = new TitleBar(*this, m_widget);
    m_canvas = new CanvasWidget(window, m_widget);
    layout->addWidget(m_title);
    layout->addWidget(m_canvas, 1);
    m_widget->setFocusPolicy(Qt::ClickFocus);
    m_widget->setFocusProxy(m_canvas);
    // Hidden explicitly, so that Qt does not show the child along with the main frame's canvas
    // before Show is called.
    m_widget->hide();
    m_widget->setGeometry(0, 0, 320, 240);
    m_normal = m_widget->geometry();
    window.SetWidgets(m_widget, m_canvas, true);
    area.Add(this);
}

ChildFrame::~ChildFrame() {
    if (m_area) m_area->Remove(this);
}

void ChildFrame::Detach() {
    if (m_widget) m_widget->Detach();
    m_window = nullptr;
}

void ChildFrame::MenuChanged() {
    if (m_area) m_area->ChildMenuChanged(this);
}

void ChildFrame::SetCaption(const QString& caption) {
    m_title->SetCaption(caption);
}
QString ChildFrame::Caption() const {
    return m_title->Caption();
}
void ChildFrame::SetIcon(const QImage& icon) {
    m_title->SetIcon(icon);
}

void ChildFrame::SetDecoration(FrameDecoration decoration, bool on) {
    if (decoration == DecorationBorder)
        m_sizable = on;
    else
        m_title->SetButton(decoration, on);
}

bool ChildFrame::isShown() const {
    // Tests isHidden, not isVisible: a child still counts as shown while the main frame around it
    // is hidden. A minimised child counts as shown too.
    return m_widget && !m_widget->isHidden();
}

void ChildFrame::Show(ShowState state) {
    if (!m_widget) return;
    if (state != m_state) SetState(state);
    m_widget->show();
    if (state != ShowMinimised && m_area) m_area->Activate(this);
}

void ChildFrame::Hide() {
    if (!m_widget) return;
    m_widget->hide();
    if (m_area) m_area->FrameHidden(this);
}

void ChildFrame::SetState(ShowState state) {
    // Saved only on leaving the normal state, so a frame that is maximised, then minimised, then
    // restored returns to its last normal place. The widget must exist here: Show tests it, and
    // Arrange places shown frames only.
    if (m_state == ShowNormal) m_normal = m_widget->geometry();
    // Set before the calls below, because FollowArea and PlaceMinimised read it.
    m_state = state;
    m_title->ShowStateButtons(state);
    m_canvas->setVisible(state != ShowMinimised);
    if (state == ShowNormal) m_widget->setGeometry(m_normal);
    if (state == ShowMaximised) FollowArea();
    if (state == ShowMinimised && m_area) {
        m_area->FrameHidden(this);
        m_area->PlaceMinimised();
    }
}

void ChildFrame::FollowArea() {
    // The area calls this for each of its frames on a resize, so frames in another state must be
    // left alone.
    if (m_state == ShowMaximised && m_widget && m_area) m_widget->setGeometry(m_area->Canvas().rect());
}

void ChildFrame::PlaceNormal(const QRect& geometry) {
    // SetState first puts back the old normal geometry, which the next line replaces. m_normal
    // takes over the new place when the frame next leaves the normal state.
    if (m_state != ShowNormal) SetState(ShowNormal);
    m_widget->setGeometry(geometry);
}

void ChildFrame::SetActive(bool active) {
    m_title->SetActive(active);
    // This can cover the panels, so ChildArea raises them again after activating a frame. A frame
    // that loses activation keeps its place in the stack.
    if (active) m_widget->raise();
}

void ChildFrame::SystemClose() {
    // Nothing is hidden or destroyed here; the window only receives the event.
    if (m_window) m_window->Send(Event(EvSystemClose));
}

void ChildFrame::ToggleMaximised() {
    Show(m_state == ShowNormal ? ShowMaximised : ShowNormal);
}

void ChildFrame::Activate() {
    if (m_area) m_area->Activate(this);
}
