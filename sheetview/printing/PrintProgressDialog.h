#pragma once
// The modeless dialog 4042 "Printer" shown while a worksheet table prints: the document name and
// the page being printed ("Print page3 / 10"), and its one button "~Cancel print", which cancels
// the job and closes the dialog. It has no help.
//
// Protocol: SheetWindow::Print constructs it over the window with the printer, sets the page
// count and the title, shows it, hands it to the printer (which calls SetPage once per page) and
// destroys it after the job. The text lines stand centred, the title's text box ending 2h and
// the page line's 3h below the top of the canvas (h the height of "X").
#include "core/text/String.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/PushButton.h"

class SheetPrinter;

class PrintProgressDialog : public DialogWindow {
public:
    static constexpr int kCancelPrintId = 2;

    // The printer is not owned; it must outlive the dialog.
    PrintProgressDialog(Window* parent, SheetPrinter* printer);
    ~PrintProgressDialog() override;

    // The document name; repaints.
    void SetTitle(const String& title);
    void SetPageCount(int count) { m_pageCount = count; }
    // The page being printed (0 before the first); repaints.
    void SetPage(int page);
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    const String& Title() const { return m_title; }
    // "Print page" and the page, with " / " and the count when the count is known; empty while
    // the page is 0.
    String PageLine() const;
    void Paint();

protected:
    long Expose(const ExposeEvt& event) override;
    long ButtonClick(const ControlEvt& event) override;

private:
    void PrintCentred(const String& text, int bottom);

    SheetPrinter* m_printer;
    String m_title;
    int m_page = 0;
    int m_pageCount = 0;
    PushButton m_cancelPrint;
};
