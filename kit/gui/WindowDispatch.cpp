// Window: the way of an event from Dispatch to its handler, and the kit's default handling.
#include "kit/gui/Window.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/WindowPrivate.h"

long Window::Dispatch(const Event& event) {
    return Handle(event);
}

// The kind alone picks the cast, and static_cast checks nothing: an event must be built as the
// class that its kind stands for here, or the handler reads members that do not exist.
long Window::Handle(const Event& e) {
    switch (e.GetKind()) {
    case EvExpose:
        return Expose(static_cast<const ExposeEvt&>(e));
    case EvMouseButtonDn:
        return MouseButtonDn(static_cast<const MouseEvt&>(e));
    case EvMouseButtonUp:
        return MouseButtonUp(static_cast<const MouseEvt&>(e));
    case EvMouseButtonDblClk:
        return MouseButtonDblClk(static_cast<const MouseEvt&>(e));
    case EvMouseMove:
        return MouseMove(static_cast<const MouseEvt&>(e));
    case EvMouseDrag:
        return MouseDrag(static_cast<const MouseEvt&>(e));
    case EvKeyDown:
        return KeyDown(static_cast<const KeyEvt&>(e));
    case EvKeyUp:
        return KeyUp(static_cast<const KeyEvt&>(e));
    case EvActivate:
        return Activate(e);
    case EvDeActivate:
        return DeActivate(e);
    case EvFocusChange:
        return FocusChange(static_cast<const FocusChangeEvt&>(e));
    case EvReSize:
        return ReSize(e);
    case EvMove:
        return Move(e);
    // A system close has no handler of its own. It goes straight to Default, so a window that
    // wants to see it first overrides Dispatch or Default.
    case EvSystemClose:
        return Default(e);
    case EvMenuInit:
        return MenuInit(static_cast<const MenuInitEvt&>(e));
    case EvMenuSelect:
        return MenuSelect(static_cast<const MenuCommandEvt&>(e));
    case EvMenuCommand:
        return MenuCommand(static_cast<const MenuCommandEvt&>(e));
    case EvVertScroll:
        return VertScroll(static_cast<const ScrollEvt&>(e));
    case EvHorizScroll:
        return HorizScroll(static_cast<const ScrollEvt&>(e));
    case EvButtonClick:
        return ButtonClick(static_cast<const ControlEvt&>(e));
    case EvButtonDblClk:
        return ButtonDblClk(static_cast<const ControlEvt&>(e));
    case EvEditChange:
        return EditChange(static_cast<const ControlEvt&>(e));
    case EvListBoxClk:
        return ListBoxClk(static_cast<const ControlEvt&>(e));
    case EvListBoxSel:
        return ListBoxSel(static_cast<const ControlEvt&>(e));
    case EvHelpRequest:
        return HelpRequest(static_cast<const HelpRequestEvt&>(e));
    }
    // Kinds without a case end here as not handled.
    return 0;
}

// The base versions of nearly all handlers end here. An override that neither handles its event
// nor calls Default or the base handler stops the event from reaching the parent.
long Window::Default(const Event& event) {
    switch (event.GetKind()) {
    case EvSystemClose:
        return m_d->DefaultClose(event);
    case EvMenuCommand:
    case EvMenuInit:
    case EvHelpRequest:
        // The parent gets the same event and its result comes back unchanged. A parent that does
        // not override the handler arrives here in turn, so a command from a panel inside a panel
        // climbs one window at a time until a handler keeps it, or until a window that is no child
        // or has no parent returns 0.
        if (m_d->isChild() && GetParent()) return KitAccess::Of(*GetParent()).Send(event);
        return 0;
    default:
        return 0;
    }
}

long Window::Expose(const ExposeEvt& e) {
    return Default(e);
}
long Window::MouseButtonDn(const MouseEvt& e) {
    return Default(e);
}
long Window::MouseButtonUp(const MouseEvt& e) {
    return Default(e);
}
long Window::MouseButtonDblClk(const MouseEvt& e) {
    return Default(e);
}
long Window::MouseMove(const MouseEvt& e) {
    return Default(e);
}
long Window::MouseDrag(const MouseEvt& e) {
    return Default(e);
}
long Window::KeyDown(const KeyEvt& e) {
    return Default(e);
}
long Window::KeyUp(const KeyEvt& e) {
    return Default(e);
}
long Window::Activate(const Event& e) {
    return Default(e);
}
long Window::DeActivate(const Event& e) {
    return Default(e);
}
long Window::FocusChange(const FocusChangeEvt& e) {
    return Default(e);
}
long Window::ReSize(const Event& e) {
    return Default(e);
}
long Window::Move(const Event& e) {
    return Default(e);
}
// Does not go through Default, whose 0 would refuse the close: a window without an override agrees
// to be closed.
long Window::QueryClose(const Event&) {
    return 1;
}
long Window::Close(const Event&) {
    return 0;
}
long Window::MenuInit(const MenuInitEvt& e) {
    return Default(e);
}
// Unlike MenuInit and MenuCommand, a selection is not passed on: Default returns 0 for it, so a
// parent does not hear of its child's selections this way.
long Window::MenuSelect(const MenuCommandEvt& e) {
    return Default(e);
}
long Window::MenuCommand(const MenuCommandEvt& e) {
    return Default(e);
}
long Window::VertScroll(const ScrollEvt& e) {
    return Default(e);
}
long Window::HorizScroll(const ScrollEvt& e) {
    return Default(e);
}
// Control events also stay in the window that receives them; Default does not send them up to the
// parent.
long Window::ButtonClick(const ControlEvt& e) {
    return Default(e);
}
long Window::ButtonDblClk(const ControlEvt& e) {
    return Default(e);
}
long Window::EditChange(const ControlEvt& e) {
    return Default(e);
}
long Window::ListBoxClk(const ControlEvt& e) {
    return Default(e);
}
long Window::ListBoxSel(const ControlEvt& e) {
    return Default(e);
}
long Window::HelpRequest(const HelpRequestEvt& e) {
    return Default(e);
}
