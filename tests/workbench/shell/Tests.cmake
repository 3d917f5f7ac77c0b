# Tests of the application shell.
list(APPEND WORKBENCH_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DeviceUnitsTest.cpp
)
