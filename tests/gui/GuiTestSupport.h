#pragma once
// Shared pieces of the kit's display tests: the test resources, the idle counter, and a drawing
// window that records what the kit hands to it.
#include "kit/base/Color.h"
#include "kit/gui/AppWindow.h"
#include "kit/gui/ChildAppWindow.h"
#include "kit/gui/DialogWindow.h"

#include <functional>
#include <ostream>
#include <vector>

// Readable values in failure messages.
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "Color(" << c.Red() << ", " << c.Green() << ", " << c.Blue() << ")";
}
inline void PrintTo(const Rectangle& r, std::ostream* out) {
    *out << "Rectangle(" << r.Left() << ", " << r.Top() << ", " << r.Width() << ", " << r.Height() << ")";
}

namespace guitest {

void RegisterTestResources();

void IdleCalled(int flag);
int IdleCount();
void ResetIdleCount();

// A key as KeyDown saw it: the virtual key, or the character when there is none, and the
// KeyState bits.
struct KeyRecord {
    int key = 0;
    int keys = 0;
    bool operator==(const KeyRecord&) const = default;
};

inline void PrintTo(const KeyRecord& k, std::ostream* out) {
    *out << "{" << k.key << ", " << k.keys << "}";
}

// What a window was told, in order.
struct Recorder {
    std::vector<Rectangle> exposed;
    std::vector<int> commands;
    std::vector<KeyRecord> keysDown;
    int helpRequests = 0;
    std::vector<EventKind> events;
    std::vector<int> clicks;
    std::vector<int> menuInits;
};

// A top level drawing window whose Expose can be set by the test.
class RecordingWindow : public AppWindow {
public:
    Recorder record;
    std::function<void(const ExposeEvt&)> onExpose;

protected:
    long Expose(const ExposeEvt& e) override;
    long MenuCommand(const MenuCommandEvt& e) override;
    long KeyDown(const KeyEvt& e) override;
    long MenuInit(const MenuInitEvt& e) override;
    long HelpRequest(const HelpRequestEvt& e) override;
};

// A dialog that records its control events and ends on control 1 (result 1) and 2 (result 0).
class RecordingDialog : public DialogWindow {
public:
    RecordingDialog(Window* parent, ResID id, int modal) : DialogWindow(parent, id, modal) {}
    Recorder record;
    std::function<void(const ControlEvt&)> onClick;
    // What ListBoxClk answers: 0 leaves a list's Enter to the dialog.
    long listClkResult = 1;

protected:
    long ButtonClick(const ControlEvt& e) override;
    long ListBoxClk(const ControlEvt& e) override;
    long ListBoxSel(const ControlEvt& e) override;
    long EditChange(const ControlEvt& e) override;
};

} // namespace guitest
