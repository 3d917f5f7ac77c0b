// The recursion guard of the applications' cell hooks: the frame's, which reports a refused hook
// in the messages window, or, for a worksheet without a frame, the worksheet's own, which reports
// it the same way in the worksheet's messages.
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

int Worksheet::Enter(SheetCells* window, int line, int columnId, int kind) {
    if (m_frame) return m_frame->HookGuard().Enter(window, line, columnId, kind);
    return m_guard.Enter(window, line, columnId, kind);
}

int Worksheet::Leave() {
    if (m_frame) return m_frame->HookGuard().Leave();
    if (m_guard.Leave()) return 1;
    if (m_guard.Depth() > 0) return 0;
    const RecursionEntry& entry = m_guard.RememberedEntry();
    AddMessage(entry.Window(), kStrInfiniteRecursion, entry.MessageCell());
    return 0;
}
