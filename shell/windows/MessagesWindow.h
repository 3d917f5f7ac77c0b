#pragma once
// The program's log on screen: a child window of the main frame with one list box in which every
// reported message is listed with the grid window and cell it concerns. A double click on a
// message brings the user to that cell. The last 100 messages are kept, oldest first.
//
// Protocol. Messages arrive only through MainWindow::ReportMessage, which calls Post: the line is
// composed from the window's title and the position ("[Accounts : L5C3] text", "[T : C6] text",
// "L5C3 text", "[T] text" or the text alone), appended, selected, and the warning alarm sounds
// once per post. The frame tells the window when a grid window is destroyed (ForgetWindow) and
// when a worksheet was removed (Rebuild, which drops the messages of closed windows).
//
// The system menu's Close only hides the window; the frame's "Window Messages" command shows it
// again with every message. Line k of the list box is always the text of message k.
#include "core/table/CellPos.h"
#include "core/text/String.h"
#include "kit/gui/ChildAppWindow.h"
#include "kit/gui/Icon.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/Menu.h"
#include "shell/windows/MessageItem.h"

#include <deque>

class MainWindow;
class SheetWindow;

class MessagesWindow : public ChildAppWindow {
public:
    static constexpr int kListBoxId = 10;
    static constexpr int kMaxMessages = 100;

    // A child of the frame with caption 3150, icon 1001 and menu 3050; not shown.
    explicit MessagesWindow(Window* parent);
    ~MessagesWindow() override;

    void Post(SheetWindow* source, const String& text, CellPos position);
    void Post(SheetWindow* source, int textId, CellPos position);
    // The subject in double quotes and a blank before the text, when the subject is not empty.
    void Post(SheetWindow* source, const String& subject, const String& text, CellPos position);
    void Post(SheetWindow* source, const String& subject, int textId, CellPos position);
    // Empties the list.
    void Clear();
    // Drops the messages of windows that are gone, and empty ones.
    void Rebuild();
    // The window is being destroyed: its messages keep their text but no longer refer to it.
    void ForgetWindow(SheetWindow* window);
    // Brings the user to the cell of the message at index: the window's cursor moves there (a
    // message without a line moves nothing), a hidden window is shown, the window gets the
    // focus. A message without an open window only sounds the alarm; a negative index does
    // nothing.
    void GoToMessage(int index);
    // The line composed by the last post.
    const String& LastMessage() const { return m_composed; }
    int Count() const { return static_cast<int>(m_messages.size()); }
    // The message at index (0 the oldest); index must be below Count.
    const MessageItem& MessageAt(int index) const { return m_messages[static_cast<size_t>(index)]; }
    Window* Owner() const { return GetParent(); }
    ListBox& List() { return m_list; }

protected:
    long Dispatch(const Event& event) override;
    long Activate(const Event& event) override;
    long FocusChange(const FocusChangeEvt& event) override;
    long ReSize(const Event& event) override;
    long MenuInit(const MenuInitEvt& event) override;
    long MenuCommand(const MenuCommandEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;
    long ListBoxSel(const ControlEvt& event) override;

private:
    // The prefix of a line about the window and position ("[T : L5C3]"); empty for neither.
    String ComposePrefix(SheetWindow* source, CellPos position);
    void Append(SheetWindow* source, CellPos position);
    int isOpen(SheetWindow* window) const;

    MainWindow* m_owner = nullptr;
    std::deque<MessageItem> m_messages;
    ListBox m_list;
    String m_composed;
    String m_numberText;
    Icon m_icon;
    Menu m_menu;
};
