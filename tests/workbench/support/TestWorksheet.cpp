#include "tests/workbench/support/TestWorksheet.h"

#include "shell/WorksheetFactory.h"

TestWorksheet::TestWorksheet(MainWindow* owner) : Worksheet(owner) {
    SetGroup(TestKind.group);
    SetType(TestKind.type);
    SetVersion(TestKind.version);
}

void RegisterTestWorksheetKind() {
    static const int registered = RegisterWorksheetKind(
        TestWorksheet::TestKind.group, TestWorksheet::TestKind.type, TestWorksheet::TestKind.version,
        [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
            return std::make_unique<TestWorksheet>(owner);
        });
    (void)registered;
}
