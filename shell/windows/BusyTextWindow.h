#pragma once
// A busy window that shows a text ("Please wait! Loading file: ...") until it is destroyed,
// sized to the text with a margin, shown at once.
#include "core/text/String.h"
#include "shell/windows/BusyWindow.h"

class BusyTextWindow : public BusyWindow {
public:
    BusyTextWindow(Window* parent, const String& text);

protected:
    long Expose(const ExposeEvt& event) override;

private:
    String m_text;
};
