#pragma once
// The basic data dialog of a worksheet: its two headers (header 1 and header 2, which its
// printouts show as the worksheet header line). On dialog 4024 it is the plain worksheet's
// dialog; every application derives its own basic data dialog from it on its own template,
// which must hold the entries 12 and 14 and the buttons 1 and 2 and may hold the introduction
// button 11.
//
// Protocol: construct, SetHeader1 and SetHeader2 (and the application's own values), Show; on
// result 1 take Header1, Header2 and the application's values; destroy. OK calls the virtual
// ReadBack: 1 closes the dialog with result 1, 0 sounds the warning alarm and keeps it open. An
// override of ReadBack (or ButtonClick) calls the base version first; a refusing ReadBack tells
// the user itself why.
#include "core/text/String.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class BasicDataDialog : public AppDialog {
public:
    explicit BasicDataDialog(Window* parent);
    BasicDataDialog(Window* parent, ResID dialog);

    void SetHeader1(const String& header);
    void SetHeader2(const String& header);
    // The help panel that the introduction button 11 shows.
    void SetIntroductionHelpId(int panel);
    String Header1() const { return m_header1; }
    String Header2() const { return m_header2; }

protected:
    // Reads the controls back into the dialog's data; 1 when they are acceptable.
    virtual int ReadBack();
    long ButtonClick(const ControlEvt& event) override;

private:
    Edit m_header1Entry;
    Edit m_header2Entry;
    PushButton m_ok;
    PushButton m_cancel;
    PushButton m_introduction;
    int m_introductionHelpId = 0;
    String m_header1;
    String m_header2;
};
