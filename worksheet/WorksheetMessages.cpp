// The worksheet's messages: every form goes to the frame's messages window, which also shows
// the message dialog while the "Warning messages" switch is on. Without a frame each message is
// kept in the worksheet, so that an application's rules can be tested on doubles of its tables.
#include "shell/MainWindow.h"
#include "worksheet/MessageText.h"
#include "worksheet/Worksheet.h"

void Worksheet::AddMessage(SheetCells* window, int textId, CellPos position) {
    if (!m_owner) {
        m_keptMessages.push_back(MessageTableText(textId));
        return;
    }
    m_owner->ReportMessage(GridWindowOf(window), textId, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& subject, int textId, CellPos position) {
    if (!m_owner) {
        m_keptMessages.push_back(QuotedMessage(subject, MessageTableText(textId)));
        return;
    }
    m_owner->ReportMessage(GridWindowOf(window), subject, textId, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& text, CellPos position) {
    if (!m_owner) {
        m_keptMessages.push_back(text);
        return;
    }
    m_owner->ReportMessage(GridWindowOf(window), text, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& subject, const String& text, CellPos position) {
    if (!m_owner) {
        m_keptMessages.push_back(QuotedMessage(subject, text));
        return;
    }
    m_owner->ReportMessage(GridWindowOf(window), subject, text, position);
}

void Worksheet::ClearMessages() {
    if (m_owner) m_owner->ClearMessages();
}

void Worksheet::EnableMessageDialog(int) {
    if (m_owner) m_owner->SetWarningOn(1);
}
