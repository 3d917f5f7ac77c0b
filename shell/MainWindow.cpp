/*
 * Builds the frame with its menu, icon, children, panels, printing device and help, and takes them
 * down again. It also keeps the caption in step with the active worksheet, numbers default file
 * names and answers the close events. What the constructor attaches to the window, the destructor
 * detaches before deleting it.
 */
#include "shell/MainWindow.h"

#include "core/files/DiskFile.h"
#include "core/SystemServices.h"
#include "kit/base/Alarm.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Accel.h"
#include "kit/gui/HelpDisplay.h"
#include "kit/gui/Icon.h"
#include "kit/gui/Menu.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"

MainWindow::MainWindow() : IpcServer("LUMWIN"), m_dataTopic("DATA") {
    m_icon = new Icon(kIconFrame);
    m_menu = new Menu(kMenuFrame);
    m_accelerators = new Accel(kAccelGrid);
    CreateChildren();
    CreatePanels();
    m_menu->SetAutoUpdate(1);
    SetIcon(m_icon);
    ChangeMenu(m_menu);
    EnableBorder(1);
    EnableMinBox(1);
    EnableMaxBox(1);
    EnableSysMenu(1);
    m_printingDevice = new PrintingDevice();
    // An invalid device is deleted and the pointer becomes null, so users of GetPrintingDevice
    // must expect null.
    if (!m_printingDevice->isValid()) SetPrintingDevice(nullptr);
    m_helpDisplay = new HelpDisplay(kit::ResourceString(kStrHelpFile));
    EnableHelp(1, m_helpDisplay);
    SetActiveSheetWindow(nullptr);
    m_warningOn = 1;
    AddTopic(&m_dataTopic);
}

// The worksheets go first, while the children and panels they may still reach exist. Help, menu,
// accelerators and icon are detached before their objects are deleted, so that the window never
// refers to a deleted one.
MainWindow::~MainWindow() {
    RemoveAllWorksheets();
    SaveSettingsAtExit();
    DeleteChildren();
    DeletePanels();
    EnableHelp(0, nullptr);
    delete m_helpDisplay;
    m_helpDisplay = nullptr;
    ChangeMenu(nullptr);
    ChangeAccel(nullptr);
    SetIcon(nullptr);
    delete m_menu;
    delete m_icon;
    delete m_accelerators;
    m_menu = nullptr;
    m_icon = nullptr;
    m_accelerators = nullptr;
    SetPrintingDevice(nullptr);
}

void MainWindow::SetPrintingDevice(PrintingDevice* device) {
    // Setting the current device again must change nothing, or the frame would keep a pointer to
    // the device it had just deleted.
    if (device == m_printingDevice) return;
    delete m_printingDevice;
    m_printingDevice = device;
}

// The worksheet bar names the worksheets as the caption does (by header or file name), so it is
// repainted with it.
void MainWindow::UpdateCaption() {
    RepaintSheetBar();
    if (m_activeWorksheet) {
        SetCaption(m_activeWorksheet->Caption().Text());
        return;
    }
    SetCaption(kit::ResourceString(kStrProductName));
}

// The counter is program-wide: the names of one run keep counting up, whatever was closed.
String MainWindow::DefaultFileName() {
    // The first name of a run is the prefix followed by 1; each call uses up a number, even if the
    // name is not used.
    static int counter = 0;
    ++counter;
    String name(kit::ResourceString(kStrArchivePrefix));
    String number;
    number.SetNumber(counter, 0);
    name += number;
    return name;
}

void MainWindow::SetSearchRequest(const SearchRequest& request) {
    m_lastSearch = request;
}

// The same question is put at the end of the session, through the function AppMain registers.
long MainWindow::QueryClose(const Event&) {
    return QueryCloseAll();
}

long MainWindow::Close(const Event&) {
    return 1;
}

// Other events return 0 without a sound, so a handler can test any event with it.
int isSystemCloseEvent(const Event& event) {
    if (!event.isSystemClose()) return 0;
    ::SoundAlarm(kit::AlarmWarning);
    return 1;
}
