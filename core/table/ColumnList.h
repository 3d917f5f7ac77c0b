#pragma once
// An ordered set of column definitions with a name, an id and a page layout. Each view (column
// set) of a table is one column list; the table's view and display lists are two more. The order
// of the list is the display order; positions count from 0. Column ids are unique in a list and
// lie in 1 to 254: every operation that adds a column refuses any other id, also when loading.
//
// Operations "by id" act on the column with that id. The list owns its columns; the pointers that
// ColumnAt, FindColumn and CreateColumn return stay valid until the column is deleted or the list
// is assigned or destroyed.
//
// Group 1104: record 1 with the tags 1 name and 2 id (zero not written), the page layout's group
// 1111, then each column's group 1105 in list order.
#include "core/table/Column.h"
#include "core/PageLayout.h"

#include <memory>
#include <vector>

class ColumnList : public PersistentObject {
public:
    static constexpr int kCode = 1104;
    static constexpr int kMaxNameLength = 50;
    static constexpr int kFirstUserId = 128;
    static constexpr int kLastUserId = 249;
    static constexpr int kFirstTemporaryId = 251;
    static constexpr int kLastTemporaryId = 254;

    // Unnamed, id 0 (a working list), default page layout.
    ColumnList();
    // Named; the name is also the page layout's first text.
    explicit ColumnList(const String& name);
    ColumnList(const ColumnList& other);
    ColumnList& operator=(const ColumnList& other);
    ~ColumnList() override;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    // The name (at most 50 characters) and, when alsoTitle is not 0, the page layout's first text.
    void SetName(const String& name, int alsoTitle);
    const String& Name() const { return m_name; }
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }
    // The ids of the views an application defines: 1 to 999. Views the user adds get 1000 on.
    static int isValidId(int id) { return id >= 1 && id < 1000; }
    const PageLayout& GetPageLayout() const { return m_pageLayout; }
    void SetPageLayout(const PageLayout& layout) { m_pageLayout = layout; }

    int Count() const { return static_cast<int>(m_columns.size()); }

    // ---- by position ----
    // The column there, or null.
    Column* ColumnAt(int position);
    const Column* ColumnAt(int position) const;
    // Each of these gives 0 (and leaves out as it is) when there is no column at the position.
    int GetColumnAt(int position, Column& out) const;
    // Overwrites the column there; 0 also when the new id is invalid or used by another column.
    int SetColumnAt(int position, const Column& column);
    int GetFormatAt(int position, FieldFormat& out) const;
    int GetIdAt(int position, int& id) const;
    // The protected flag of the column there (the cursor passes over it); 0 when there is none.
    int isSkippedAt(int position) const;
    int DeleteAt(int position);
    // Exchanges two columns; 0 unless both exist.
    int SwapColumns(int first, int second);

    // ---- by id ----
    Column* FindColumn(int id);
    const Column* FindColumn(int id) const;
    // FindColumn trying the position first, so that a walk through the columns in their order
    // finds each at once.
    const Column* FindColumn(int id, int likelyPosition) const;
    int FindPosition(int id, int& position) const;
    int GetColumn(int id, Column& out) const;
    int GetFormat(int id, FieldFormat& out) const;
    // The format's decimals; 0 and 0 when there is no such column.
    int GetDecimals(int id, int& decimals) const;
    int DeleteColumn(int id);
    int SetVisible(int id, int visible);
    // Overwrites every field of the column with that id; 0 when there is none.
    int ReplaceColumn(const Column& column);
    // Takes the column out and inserts it at the position counted after the removal (past the
    // end appends); 0 when the id is absent.
    int MoveColumn(int id, int position);

    // ---- by name ----
    // The id of the first column with that name (national comparison); 0 and id 0 when none.
    int FindId(const String& name, int& id) const;

    // ---- adding ----
    // Inserts a copy at the position (-1 or past the end appends); 0 for an invalid id or one
    // already in the list.
    int InsertColumn(const Column& column, int position);
    // The same, giving the stored column so that its settings can be set in place (null when
    // refused); the applications build their columns this way.
    Column* CreateColumn(const Column& column, int position = -1);
    // A column of that id takes the other's settings (Column::CopySettings); otherwise a copy is
    // appended. 0 only for an invalid id.
    int SetColumn(const Column& column);
    // A column of that id takes the other's name and field format; otherwise a copy is appended,
    // hidden. 0 only for an invalid id.
    int SetColumnAndFormat(const Column& column);
    // The smallest id from 128 to 249 that no column uses; -1 when all are used.
    int FreeId() const;
    // Appends the temporary column TEMP1 with an id from 251 to 254, the format and the width 400;
    // 0 for any other id or one already in the list.
    int AddTemporaryColumn(int id, const FieldFormat& format);

    // ---- whole list ----
    // Every pixel width becomes the width divided by the factor (device units), truncated; a
    // factor of 0 leaves the widths.
    void ScaleWidths(long double factor);
    void DeleteHiddenColumns();
    void Clear() { m_columns.clear(); }

    bool operator==(const ColumnList& other) const;

private:
    // The position of the column with that id; -1 when there is none.
    int IndexOf(int id) const;
    bool isPosition(int position) const { return position >= 0 && position < Count(); }
    // Whether a column with that id can join the list.
    bool isFreeValidId(int id) const { return Column::isValidId(id) && IndexOf(id) < 0; }
    LoadStep LoadColumn(RecordFile& file);

    std::vector<std::unique_ptr<Column>> m_columns;
    String m_name;
    int m_id = 0;
    PageLayout m_pageLayout;
};
