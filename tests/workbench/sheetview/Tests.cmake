# Tests of the grid window, its commands and dialogs.
list(APPEND WORKBENCH_TEST_SOURCES
)
