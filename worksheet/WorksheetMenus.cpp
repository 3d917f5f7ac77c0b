// The user-interface side of the worksheet base: the menus of a table window, the view
// commands and the question asked before a modified worksheet is closed.
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "kit/gui/MessBox.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetMenus.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

namespace {

constexpr int kMenuAutoUpdate = 5;

} // namespace

std::unique_ptr<SheetMenus> Worksheet::CreateMenus() {
    auto menus = std::make_unique<SheetMenus>();
    auto bar = std::make_unique<Menu>(ResID(kMenuWorksheet));
    bar->SetAutoUpdate(kMenuAutoUpdate);
    // The items show the keys of the accelerators that the grid windows really use.
    if (m_frame) bar->SetKeyHints(m_frame->GetAccelerators());
    menus->SetMenuBar(std::move(bar));
    return menus;
}

int Worksheet::MenuCommand(const MenuCommandEvt& event) {
    const int id = event.GetItemID();
    if (id < kCmdFirstView || id > kCmdLastView) return 0;
    const int tableId = TableIdOfView(id - kCmdFirstView + 1);
    if (tableId == 0) return 0;
    return ShowSheetWindow(tableId, 0);
}

int Worksheet::MenuInit(const MenuInitEvt&) {
    return 0;
}

int Worksheet::QueryClose() {
    if (!isModified()) return 1;
    String text(kit::ResourceString(kStrSaveQuestion));
    text += Caption();
    const int answer = kit::MessBox(DialogParent(), kit::ResourceString(kStrSaveQuestionCaption), text.Text(),
                                    MessBoxYesNoCancel | MessBoxIconQuestion);
    if (answer == MessBoxResultNo) return 1;
    if (answer != MessBoxResultYes || !m_frame) return 0;
    // A failed or cancelled save keeps the worksheet open.
    return m_frame->SaveWorksheet(this) ? 1 : 0;
}
