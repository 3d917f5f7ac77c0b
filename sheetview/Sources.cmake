# Sources of the grid window, its commands and dialogs in the workbench library.
list(APPEND WORKBENCH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellCursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellSelection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopyBlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowHandlers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowHooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowStubs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BasicDataDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellValueDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreationDataDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatValueDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImportExportDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageLayoutDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PasswordDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RangeValueDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShowInfoBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueDialog.cpp
)
