# Tests of the worksheet base class.
list(APPEND WORKBENCH_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SheetCellsDoubleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetBaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetRecordTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetPasswordTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetMenusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetUnionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetLocksTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetTotalsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetSelectionsTest.cpp
)
