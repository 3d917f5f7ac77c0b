# Tests of the worksheet base class.
list(APPEND WORKBENCH_TEST_SOURCES
)
