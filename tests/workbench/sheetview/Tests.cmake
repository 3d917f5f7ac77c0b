# Tests of the grid window, its commands and dialogs.
list(APPEND WORKBENCH_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CellCursorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellPainterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowPaintTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowRecordTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowScrollTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BasicDataDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandHelpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreationDataDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldsDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchSortDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetPrinterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellEditorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowMouseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridClipboardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetWindowLinesTest.cpp
)
