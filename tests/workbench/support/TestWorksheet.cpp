/*
 * Stamps each test worksheet with the test kind's group, type and version, and registers a creator
 * for that same kind, so a worksheet made either way carries the same identity.
 */
#include "tests/workbench/support/TestWorksheet.h"

#include "shell/WorksheetFactory.h"

TestWorksheet::TestWorksheet(MainWindow* owner) : Worksheet(owner) {
    SetGroup(kTestKind.group);
    SetType(kTestKind.type);
    SetVersion(kTestKind.version);
}

void RegisterTestWorksheetKind() {
    static const int registered = RegisterWorksheetKind(
        TestWorksheet::kTestKind.group, TestWorksheet::kTestKind.type, TestWorksheet::kTestKind.version,
        [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
            return std::make_unique<TestWorksheet>(owner);
        });
    (void)registered;
}
