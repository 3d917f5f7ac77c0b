// Construction, destruction, identity and texts of the worksheet base.
#include "worksheet/Worksheet.h"

#include "core/text/Calendar.h"
#include "core/SystemServices.h"
#include "core/table/ViewSet.h"
#include "kit/gui/Icon.h"
#include "worksheet/WorksheetFrame.h"

namespace {

// The decimals of amounts that the frame's settings give a new worksheet.
int FrameDecimals(const WorksheetFrame* frame) {
    // Without a frame, amounts get two decimals.
    return frame ? frame->SettingsDecimals() : 2;
}

} // namespace

Worksheet::Worksheet(MainWindow* owner)
    : m_owner(owner), m_frame(WorksheetFrame::Of(owner)), m_windows(new WindowList) {
    m_creationDate = TodayText();
    m_creationTime = NowText();
    m_amountDecimals = FrameDecimals(m_frame);
    ResetSaveTime();
    m_soleNumber.SetNumber(static_cast<long double>(UniqueStamp()), 0);
}

Worksheet::~Worksheet() {
    // The derived application is already destroyed here, so a virtual hook called on this
    // worksheet during the teardown runs the base version, not the application's override.
    Reset();
    DeleteViewSets();
    m_icon.reset();
}

void Worksheet::SetTitle(const String& title) {
    m_title = title;
    UpdateCaption();
}

void Worksheet::SetFileName(const String& name) {
    // An unchanged name returns early and spares the frame a caption update; SetTitle has no such
    // check.
    if (m_fileName.View() == name.View()) return;
    m_fileName = name;
    UpdateCaption();
}

String Worksheet::Caption() const {
    // Title "Ledger" and file name "a.dat" give "Ledger [a.dat]"; with no file name the brackets
    // stay, as "Ledger []".
    String caption(m_title);
    caption += " [";
    caption += m_fileName;
    caption += "]";
    return caption;
}

void Worksheet::UpdateCaption() {
    if (m_frame) m_frame->UpdateCaption();
}

Window* Worksheet::DialogParent() const {
    return m_frame ? m_frame->DialogParent() : nullptr;
}

void Worksheet::ResetSaveTime() {
    // Whole minutes, the fraction dropped: 125 seconds are kept as 2.
    m_lastSaveTime = static_cast<std::int64_t>(CurrentSeconds() / 60);
}

void Worksheet::SetIcon(std::unique_ptr<Icon> icon) {
    // The previous icon is deleted here, so a pointer obtained earlier from GetIcon no longer
    // holds.
    m_icon = std::move(icon);
}

String Worksheet::Header1() const {
    return m_pageLayout.Text(3);
}

String Worksheet::Header2() const {
    return m_pageLayout.Text(4);
}

void Worksheet::SetHeader1(const String& text) {
    m_pageLayout.SetText(3, text);
}

void Worksheet::SetHeader2(const String& text) {
    m_pageLayout.SetText(4, text);
}

::Font* Worksheet::Font(int style) {
    if (!m_frame) return nullptr;
    // Only -1 is replaced by the default style; 0 goes to the frame as given.
    return m_frame->GetFont(style == -1 ? m_defaultTextStyle : style);
}
