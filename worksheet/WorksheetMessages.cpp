// The worksheet's messages: every form goes to the frame's messages window, which also shows
// the message dialog while the "Warning messages" switch is on. Without a frame each message is
// kept in the worksheet, so that an application's rules can be tested on doubles of its tables.
#include "worksheet/MessageText.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

void Worksheet::AddMessage(SheetCells* window, int textId, CellPos position) {
    if (!m_frame) {
        m_keptMessages.push_back(MessageTableText(textId));
        return;
    }
    m_frame->ReportMessage(window, textId, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& subject, int textId, CellPos position) {
    if (!m_frame) {
        m_keptMessages.push_back(QuotedMessage(subject, MessageTableText(textId)));
        return;
    }
    m_frame->ReportMessage(window, subject, textId, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& text, CellPos position) {
    if (!m_frame) {
        m_keptMessages.push_back(text);
        return;
    }
    m_frame->ReportMessage(window, text, position);
}

void Worksheet::AddMessage(SheetCells* window, const String& subject, const String& text, CellPos position) {
    if (!m_frame) {
        m_keptMessages.push_back(QuotedMessage(subject, text));
        return;
    }
    m_frame->ReportMessage(window, subject, text, position);
}

void Worksheet::ClearMessages() {
    if (m_frame) m_frame->ClearMessages();
}

void Worksheet::EnableMessageDialog(int) {
    if (m_frame) m_frame->SetWarningOn(1);
}
