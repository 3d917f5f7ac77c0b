# Sources of the grid window, its commands and dialogs in the workbench library.
list(APPEND WORKBENCH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistory.cpp
)
