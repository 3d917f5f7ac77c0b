# Sources of the application shell in the workbench library.
list(APPEND WORKBENCH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DeviceUnits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowChildren.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowWorksheets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowLoad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowIdle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowUndo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetsDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewWorksheetDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowPending.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColumnDisplayDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldDataDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecursionGuard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessagesWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowGridServices.cpp
)
