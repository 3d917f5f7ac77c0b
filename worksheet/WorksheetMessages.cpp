// The worksheet's messages: every form goes to the frame's messages window, which also shows
// the message dialog while the "Warning messages" switch is on. Without a frame nothing is shown.
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

void Worksheet::AddMessage(SheetWindow* window, int textId, CellPos position) {
    if (m_owner) m_owner->ReportMessage(window, textId, position);
}

void Worksheet::AddMessage(SheetWindow* window, const String& subject, int textId, CellPos position) {
    if (m_owner) m_owner->ReportMessage(window, subject, textId, position);
}

void Worksheet::AddMessage(SheetWindow* window, const String& text, CellPos position) {
    if (m_owner) m_owner->ReportMessage(window, text, position);
}

void Worksheet::AddMessage(SheetWindow* window, const String& subject, const String& text, CellPos position) {
    if (m_owner) m_owner->ReportMessage(window, subject, text, position);
}

void Worksheet::ClearMessages() {
    if (m_owner) m_owner->ClearMessages();
}

void Worksheet::EnableMessageDialog(int) {
    if (m_owner) m_owner->SetWarningOn(1);
}
