# Sources of the worksheet base class in the workbench library.
list(APPEND WORKBENCH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColumnRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PasswordHash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Worksheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetHooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetGuard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecursionGuard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetPassword.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetUnion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetPasswordChange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetTotals.cpp
)

# The password hash (PasswordHash.cpp) is libsodium's.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)
