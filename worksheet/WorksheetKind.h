#pragma once
// Which application a worksheet is: the (group, type, version) triple stored in every worksheet
// and in the header of its file. The factory maps it to an application class; two worksheets are
// of the same kind only when all three members are equal.
struct WorksheetKind {
    int group = 0;
    int type = 0;
    int version = 0;

    bool operator==(const WorksheetKind& other) const = default;
};
