/*
 * Keeps the messages in a deque and their lines in a list box, matched index for index, so both
 * must change together. The Post overloads all end in the first one, which composes the line in
 * m_composed; Append reads it from there and stores it in both. A double click goes through
 * GoToMessage, which asks the frame whether the source window is still open before using it.
 * ForgetWindow cuts the link to a destroyed window, and Rebuild later drops its messages.
 */
#include "shell/windows/MessagesWindow.h"

#include "core/SystemServices.h"
#include "kit/base/StringTable.h"
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/MessageText.h"

#include <algorithm>

// A parent that is not a MainWindow leaves m_owner null; isOpen then returns 0 for each window,
// and going to a message only sounds the alarm.
MessagesWindow::MessagesWindow(Window* parent)
    : ChildAppWindow(parent), m_owner(dynamic_cast<MainWindow*>(parent)),
      m_list(this, kListBoxId, Rectangle(0, 0, 10, 10), ListBoxFramed), m_icon(kIconMessages), m_menu(kMenuFrame) {
    SetCaption(kit::ResourceString(kStrMessagesCaption));
    SetIcon(&m_icon);
    m_menu.SetAutoUpdate(1);
    ChangeMenu(&m_menu);
    m_list.Show();
}

MessagesWindow::~MessagesWindow() {
    // The icon and the menu are members, so the window lets go of them before they are destroyed.
    SetIcon(nullptr);
    ChangeMenu(nullptr);
}

void MessagesWindow::Post(SheetWindow* source, const String& text, CellPos position) {
    const String prefix = ComposePrefix(source, position);
    m_composed = prefix;
    if (!prefix.isEmpty()) m_composed += String(" ");
    m_composed += text;
    Append(source, position);
}

void MessagesWindow::Post(SheetWindow* source, int textId, CellPos position) {
    Post(source, MessageTableText(textId), position);
}

void MessagesWindow::Post(SheetWindow* source, const String& subject, const String& text, CellPos position) {
    Post(source, QuotedMessage(subject, text), position);
}

void MessagesWindow::Post(SheetWindow* source, const String& subject, int textId, CellPos position) {
    Post(source, QuotedMessage(subject, MessageTableText(textId)), position);
}

String MessagesWindow::ComposePrefix(SheetWindow* source, CellPos position) {
    const int line = position.GetLine();
    const int column = position.GetColumn();
    String prefix;
    if (source && !source->Title().isEmpty()) {
        prefix = "[";
        prefix += source->Title();
        if (line >= 0 || column >= 0) prefix += String(" : ");
    }
    if (line >= 0) {
        (void)prefix.AppendChar(kit::ResourceString(kStrLineLetter)[0], 16);
        m_numberText.SetNumber(line + 1, 0);
        prefix += m_numberText;
    }
    if (column >= 0) {
        (void)prefix.AppendChar(kit::ResourceString(kStrColumnLetter)[0], 16);
        m_numberText.SetNumber(column + 1, 0);
        prefix += m_numberText;
    }
    if (source && !source->Title().isEmpty()) prefix += String("]");
    return prefix;
}

// The oldest message makes room for the new one; the alarm sounds for every post.
void MessagesWindow::Append(SheetWindow* source, CellPos position) {
    // Both containers lose their first entry before the new one is added, so with 100 messages
    // kept the next one takes index 99 in each.
    if (Count() >= kMaxMessages) {
        m_messages.pop_front();
        (void)m_list.DeleteString(0);
    }
    m_messages.emplace_back(source, position, m_composed);
    m_list.SetCurrentIndex(m_list.AddString(m_composed.Text()));
    SoundAlarm(0);
}

void MessagesWindow::Clear() {
    m_list.Clear();
    m_messages.clear();
}

void MessagesWindow::Rebuild() {
    m_list.Clear();
    // A message posted without a window has a null source but is not orphaned, so it stays; the
    // orphan mark is what tells it from one whose window was destroyed.
    std::erase_if(m_messages, [this](const MessageItem& item) {
        return item.isOrphaned() || (item.Source() && !isOpen(item.Source())) || item.Text().isEmpty();
    });
    // Refilling in deque order restores the match between list lines and messages.
    for (const MessageItem& item : m_messages)
        m_list.AddString(item.Text().Text());
}

void MessagesWindow::ForgetWindow(SheetWindow* window) {
    if (!window) return;
    // Only the pointer goes; the line stays listed, and the indexes do not shift until Rebuild
    // runs.
    for (MessageItem& item : m_messages)
        if (item.Source() == window) item.ForgetSource();
}

void MessagesWindow::GoToMessage(int index) {
    if (index < 0) return;
    // An index past the end yields a null source and so takes the same alarm path as a message
    // without a window.
    SheetWindow* window = index < Count() ? MessageAt(index).Source() : nullptr;
    if (!window || !isOpen(window)) {
        SoundAlarm(0);
        return;
    }
    const CellPos position = MessageAt(index).Position();
    // A message with a line but no column (-1) goes to column 0 of that line.
    if (position.GetLine() >= 0) window->GoToCell(position.GetLine(), std::max(position.GetColumn(), 0));
    window->ShowSheet(ShowNormal);
}

int MessagesWindow::isOpen(SheetWindow* window) const {
    return m_owner && m_owner->isOpenSheetWindow(window);
}

// Closing from the system menu hides the window: it is never destroyed by the user.
long MessagesWindow::Dispatch(const Event& event) {
    // Only the system close is caught here; other events take the normal way through the base.
    if (!event.isSystemClose()) return ChildAppWindow::Dispatch(event);
    Hide();
    return 1;
}

long MessagesWindow::Activate(const Event& event) {
    // While this window is active the frame has no active grid window.
    if (m_owner) m_owner->SetActiveSheetWindow(nullptr);
    return ChildAppWindow::Activate(event);
}

long MessagesWindow::FocusChange(const FocusChangeEvt& event) {
    // The focus is passed on to the list box, so that keys go to the list and not to the window
    // around it.
    if (event.isFocusGained()) m_list.SetFocus();
    return 1;
}

long MessagesWindow::ReSize(const Event&) {
    const Rectangle canvas = CanvasRect();
    m_list.ChangeSize(Dimension(canvas.Width(), canvas.Height()));
    return 1;
}

long MessagesWindow::MenuInit(const MenuInitEvt& event) {
    // The event may name another menu, so the frame updates only the one owned here.
    if (m_owner && event.GetMenu() == &m_menu) m_owner->UpdateWorksheetMenu(&m_menu);
    return 1;
}

long MessagesWindow::MenuCommand(const MenuCommandEvt& event) {
    return ChildAppWindow::MenuCommand(event);
}

long MessagesWindow::ListBoxClk(const ControlEvt&) {
    const int index = m_list.GetCurrentIndex();
    if (index < 0) {
        SoundAlarm(0);
        return 1;
    }
    GoToMessage(index);
    return 1;
}

long MessagesWindow::ListBoxSel(const ControlEvt&) {
    return 1;
}
