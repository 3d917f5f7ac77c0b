# Sources of the worksheet base class in the workbench library.
list(APPEND WORKBENCH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SheetMenus.cpp
)
