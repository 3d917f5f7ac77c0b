/*
 * Ties a control object to a widget and registers it under its id in the parent window's private
 * data. One constructor looks up a widget that the parent already has, the other makes one on the
 * parent's canvas. The destructor takes the registration back; without a parent there is none.
 */
#include "kit/gui/Control.h"

#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/WindowPrivate.h"

Control::Control(Window* parent, ResID id) {
    WindowPrivate& d = KitAccess::Of(*this);
    d.controlId = id;
    d.SetParent(parent);
    if (!parent) return;
    WindowPrivate& holder = KitAccess::Of(*parent);
    // An id that the parent lacks leaves the control without a widget, which isInert reports, yet
    // the object is still bound below.
    if (QWidget* widget = holder.ControlWidget(id)) d.SetWidgets(widget, nullptr, false);
    holder.Bind(id, this);
}

Control::Control(Window* parent, ResID id, ControlKind kind, const Rectangle& place, int style) {
    WindowPrivate& d = KitAccess::Of(*this);
    d.controlId = id;
    d.SetParent(parent);
    if (!parent) return;
    WindowPrivate& holder = KitAccess::Of(*parent);
    QWidget* host = holder.Canvas() ? static_cast<QWidget*>(holder.Canvas()) : holder.Outer();
    if (!host) return;
    QWidget* widget = kit::MakeControlWidget(kind, id, "", style, host, holder);
    widget->setGeometry(place.Left(), place.Top(), place.Width(), place.Height());
    widget->hide();
    holder.AddControlWidget(id, widget);
    d.SetWidgets(widget, nullptr, true);
    holder.Bind(id, this);
}

Control::~Control() {
    WindowPrivate& d = KitAccess::Of(*this);
    if (Window* parent = d.Parent()) KitAccess::Of(*parent).Unbind(d.controlId, this);
}

int Control::GetId() const {
    return KitAccess::Of(*this).controlId;
}
int Control::isInert() const {
    return KitAccess::Of(*this).Outer() == nullptr;
}
