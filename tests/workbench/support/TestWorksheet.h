#pragma once
// A worksheet kind for tests: a class derived from Worksheet that overrides nothing, so it is
// the plain document of the base class. RegisterTestWorksheetKind makes the factory create it
// for its kind (once per test program; later calls do nothing).
#include "worksheet/Worksheet.h"

class TestWorksheet : public Worksheet {
public:
    static constexpr WorksheetKind kTestKind{990, 990, 100};

    explicit TestWorksheet(MainWindow* owner);
};

void RegisterTestWorksheetKind();
