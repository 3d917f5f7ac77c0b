#pragma once
// The to-do list: a directory of tasks (date, object, expiring date, code and notes), one task
// per line of table 100. It has no label fields and no row copy. Kind (400, 140, 100).
#include "directories/DirectoryWorksheet.h"

class ToDoWorksheet : public DirectoryWorksheet {
public:
    static constexpr int ToDoGroup = 400;
    static constexpr int ToDoType = 140;
    static constexpr int ToDoVersion = 100;

    enum Field {
        DateField = 1,
        ObjectField = 2,
        NotesField = 3,
        ExpiringDateField = 4,
        CodeField = 5,
    };

    static int ClassGroup() { return ToDoGroup; }
    static int ClassType() { return ToDoType; }
    static int ClassVersion() { return ToDoVersion; }

    explicit ToDoWorksheet(MainWindow* owner);

    std::unique_ptr<SheetMenus> CreateMenus() override;
    void DefineColumns(ColumnList& out, int amountDecimals) override;
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    // The title and the list-column definition; both label layouts keep their empty defaults.
    void SetDefaults() override;
};
