# Tests of the application shell.
list(APPEND WORKBENCH_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLocksTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SealedWorksheetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppMainTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceUnitsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecursionGuardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorksheetFactoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessagesWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BusyWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GeneralDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataServerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelsTest.cpp
)
