// Application windows: the top level frame, the main frame with its child windows, and the
// child windows inside it.
#include "kit/gui/AppWindow.h"
#include "kit/gui/ChildAppWindow.h"
#include "kit/gui/Icon.h"
#include "kit/gui/ShellWindow.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/ChildFrame.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/ToolData.h"
#include "kit/gui/private/TopFrame.h"
#include "kit/gui/private/WindowPrivate.h"

#include "kit/base/SystemValues.h"

#include <QApplication>
#include <QPalette>

namespace {

// The colour is read once, while the window is being built, so the system colours must be set
// before that.
void UseWindowBackground(WindowPrivate& d) {
    d.GetSurface()->SetDefaultBackground(kit::ToQColor(kit::SystemColor(kit::SysColorWindow)));
}

} // namespace

AppWindow::AppWindow() {
    WindowPrivate& d = KitAccess::Of(*this);
    d.SetFrame(std::make_unique<TopFrame>(d));
    UseWindowBackground(d);
}

AppWindow::~AppWindow() = default;

// The pointer is kept even when there is no frame, and GetIcon returns it; the frame itself gets
// the image, or an empty one for null.
void AppWindow::SetIcon(Icon* icon) {
    m_icon = icon;
    if (FrameHost* frame = KitAccess::Of(*this).Frame())
        frame->SetIcon(icon ? KitAccess::Of(*icon).image : QImage());
}

// Like the other decoration switches, this takes any nonzero value as on. Without a frame the
// request is dropped, not remembered for later.
void AppWindow::EnableBorder(int on) {
    if (FrameHost* frame = KitAccess::Of(*this).Frame()) frame->SetDecoration(DecorationBorder, on != 0);
}

void AppWindow::EnableMinBox(int on) {
    if (FrameHost* frame = KitAccess::Of(*this).Frame()) frame->SetDecoration(DecorationMinimise, on != 0);
}

void AppWindow::EnableMaxBox(int on) {
    if (FrameHost* frame = KitAccess::Of(*this).Frame()) frame->SetDecoration(DecorationMaximise, on != 0);
}

void AppWindow::EnableSysMenu(int on) {
    if (FrameHost* frame = KitAccess::Of(*this).Frame()) frame->SetDecoration(DecorationSystemMenu, on != 0);
}

ShellWindow::ShellWindow() {
    WindowPrivate& d = KitAccess::Of(*this);
    // The cast relies on the AppWindow default constructor, which has already run and installed a
    // TopFrame.
    auto* frame = static_cast<TopFrame*>(d.Frame());
    d.childArea = std::make_unique<ChildArea>(d, frame->Bar());
    frame->TakeMainFramePlace();
    // The frame's own canvas is the desk the child windows lie on.
    d.GetSurface()->SetDefaultBackground(QApplication::palette().color(QPalette::Dark));
}

ShellWindow::~ShellWindow() = default;

// Does nothing when the window has no child area.
void ShellWindow::Arrange(int style) {
    if (ChildArea* area = KitAccess::Of(*this).childArea.get()) area->Arrange(style);
}

// The base is told to build no frame, because which kind is needed depends on the parent.
ChildAppWindow::ChildAppWindow(Window* parent) : AppWindow(NoFrame{}) {
    WindowPrivate& d = KitAccess::Of(*this);
    // The parent is set first, so it is already known when the frame is constructed.
    d.SetParent(parent);
    // The ShellWindow constructor creates the child area, so a shell parent gives a ChildFrame
    // inside it. With a null parent, or one that has no area, the window becomes a top level one
    // with a TopFrame.
    ChildArea* area = parent ? KitAccess::Of(*parent).childArea.get() : nullptr;
    if (area)
        d.SetFrame(std::make_unique<ChildFrame>(d, *area));
    else
        d.SetFrame(std::make_unique<TopFrame>(d));
    // The NoFrame constructor skipped this step, so it is done here for both kinds of frame.
    UseWindowBackground(d);
}

ChildAppWindow::~ChildAppWindow() = default;
