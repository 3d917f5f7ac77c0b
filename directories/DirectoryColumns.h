#pragma once
// The tables that describe a directory application: the columns of its table 100 in view 1's
// order, the entries of its default list-column definition and the codes of its default label
// fields. Every directory column is a system column without display pattern.
#include <span>

class ColumnList;
class LabelLayout;
class TaggedText;

struct DirectoryColumn {
    int id;
    int titleId;
    int type;      // FieldFormat::ValueType
    int maxLength; // texts only; 0 keeps the type's default
    int width;     // tenths of a millimetre
    bool lineBreak;
    bool hidden; // hidden in view 1
    bool capitals;
};

struct ListEntryRow {
    int code;
    const char* text;
};

// View 1 "Basic" (id 1) with the columns; amounts take amountDecimals decimals.
void DefineDirectoryColumns(ColumnList& out, std::span<const DirectoryColumn> columns, int amountDecimals);
// Replaces the definition by the entries.
void SetListDefinition(TaggedText& definition, std::span<const ListEntryRow> entries);
// Replaces layout 1's field list by the codes and makes layout 2 a full copy of layout 1.
void SetLabelDefaults(LabelLayout& first, LabelLayout& second, std::span<const int> codes);
