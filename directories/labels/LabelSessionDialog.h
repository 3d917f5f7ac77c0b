#pragma once
// Dialog 4050 "Printing session data": what a label job will print, to confirm before it
// starts: the sheet's width and height and a label's width and height in centimetres, the
// number of pages and of labels. "Print" ends with 1.
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class LabelLayout;
class LabelPrinter;

class LabelSessionDialog : public AppDialog {
public:

    LabelSessionDialog(Window* parent, LabelPrinter& printer, const LabelLayout& layout);

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    StaticText m_pageWidth;
    StaticText m_pageHeight;
    StaticText m_labelWidth;
    StaticText m_labelHeight;
    StaticText m_pages;
    StaticText m_labels;
};
