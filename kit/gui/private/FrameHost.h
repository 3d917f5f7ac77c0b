#pragma once
// The frame of an application window: caption, icon, the showing of its menu, decorations and
// the normal, minimised and maximised states. A top level frame and a child frame inside the main frame's
// canvas implement it.
#include "kit/gui/Event.h"

#include <QImage>
#include <QString>

enum FrameDecoration { DecorationBorder, DecorationMinimise, DecorationMaximise, DecorationSystemMenu };

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The window is going away: the frame's widgets no longer pass events on.
    virtual void Detach() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual QString Caption() const = 0;
    virtual void SetIcon(const QImage& icon) = 0;
    virtual void SetDecoration(FrameDecoration decoration, bool on) = 0;
    // The window's menu (WindowPrivate::menu) was attached, taken off or changed its top level:
    // the frame shows it on its bar, or leaves it to the main frame's bar.
    virtual void MenuChanged() = 0;
    virtual void Show(ShowState state) = 0;
    virtual void Hide() = 0;
    virtual bool isMinimised() const = 0;
    virtual bool isMaximised() const = 0;
    // 1 when closing the frame ends the program's message loop.
    virtual bool EndsLoop() const = 0;
    // The window took the focus or a click: its frame becomes the active one.
    virtual void Activate() = 0;
};
