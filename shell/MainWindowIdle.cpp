// Start-up and the frame's share of the idle step: auto-scrolling, the save reminder and the
// worksheets' idle hooks. The kit runs the idle step only when something is due, so the save
// reminder asks for a step at the next minute at which a worksheet falls due.
#include "shell/MainWindow.h"

#include "core/files/DiskFile.h"
#include "core/SystemServices.h"
#include "kit/base/StringTable.h"
#include "kit/gui/App.h"
#include "kit/gui/FileDialog.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kMillisecondsPerMinute = 60000;

} // namespace

void MainWindow::StartUp(std::string_view systemName) {
    // Without stored placements the children are cascaded, again once the frame has its size on
    // the screen, so that the messages strip spans the canvas the user sees.
    if (!ReadSettingsFile()) {
        ArrangeWindows(1);
        m_arrangeOnShow = 1;
        ReportUnreadableSettings();
    }
    ReportNationalFileProblem();
    if (!systemName.empty()) LoadNamedFile(systemName);
    UpdateCaption();
}

// The command line spells the name as the system does (UTF-8); the program keeps names in its
// code page, so a name with a character the page lacks would name another file and is refused
// as the file dialogs refuse it.
void MainWindow::LoadNamedFile(std::string_view systemName) {
    const String path = PathFromSystem(systemName);
    if (SystemFileName(path) != systemName) {
        ReportFileMessage(path, FileDialog::UnkeptNameText());
        return;
    }
    LoadWorksheet(path);
}

void MainWindow::IdleTick(int flag) {
    if (flag != 0) return;
    if (m_activeSheet && m_activeSheet->AutoScroll()) return;
    const int saved = CheckAutosave();
    RequestAutosaveStep();
    if (saved) return;
    for (auto it = m_worksheets.rbegin(); it != m_worksheets.rend(); ++it)
        (*it)->IdleStep();
}

// Looks at the worksheets once per clock minute at most; a worksheet whose reminder is due is
// asked about when it is modified, and its clock restarts either way. While the frame is
// disabled (a print job runs idle steps between its pages) nothing is asked: the question comes
// at the first step after the frame is enabled again.
int MainWindow::CheckAutosave() {
    if (!isAutosaveEnabled() || !isEnabled()) return 0;
    const std::int64_t now = static_cast<std::int64_t>(CurrentSeconds() / 60);
    if (now <= m_lastAutosaveMinute) return 0;
    m_lastAutosaveMinute = now;
    int result = 0;
    const std::vector<Worksheet*> worksheets = m_worksheets;
    for (auto it = worksheets.rbegin(); it != worksheets.rend(); ++it) {
        Worksheet* worksheet = *it;
        if (!isOpenWorksheet(worksheet) || worksheet->LastSaveTime() + AutosaveMinutes() > now) continue;
        if (worksheet->isModified()) {
            String question(kit::ResourceString(kStrSaveQuestion));
            question += worksheet->Caption();
            if (AskYesNo(question.Text()) && SaveWorksheet(worksheet)) result = 1;
        }
        worksheet->ResetSaveTime();
    }
    return result;
}

// One kit request per new moment: the earliest minute at which a worksheet falls due, and never
// before the next minute the reminder may look.
void MainWindow::RequestAutosaveStep() {
    if (!isAutosaveEnabled() || m_worksheets.empty()) return;
    std::int64_t due = m_worksheets.front()->LastSaveTime() + AutosaveMinutes();
    for (Worksheet* worksheet : m_worksheets)
        due = std::min(due, worksheet->LastSaveTime() + AutosaveMinutes());
    due = std::max(due, m_lastAutosaveMinute + 1);
    const std::uint64_t moment = static_cast<std::uint64_t>(due) * kMillisecondsPerMinute;
    if (moment == m_autosaveWake) return;
    m_autosaveWake = moment;
    App::WakeIdleAt(moment);
}

int MainWindow::isOpenWorksheet(Worksheet* worksheet) const {
    return std::find(m_worksheets.begin(), m_worksheets.end(), worksheet) != m_worksheets.end();
}
