#pragma once
// A stored table definition of a worksheet: the column sets, name, table id, key column, window
// placement and information-panel flag from which the worksheet opens a table window that is not
// saved with it (the applications' report, selection and form tables). The worksheet owns its
// view sets; the applications fill them when they build their tables.
//
// Group 1112: record 1 with the tags 1 name, 10 table id, 20 shows-information-panel flag and
// 30 key column (zeros not written), the placement's group 1117, then the column sets' group 1106.
#include "core/table/ColumnSetList.h"
#include "core/WindowPlacement.h"

class ViewSet : public PersistentObject {
public:
    static constexpr int kCode = 1112;

    // No column sets, empty name, table id, flag and key column 0, a default placement.
    ViewSet() = default;
    ViewSet(const ViewSet&) = default;
    ViewSet& operator=(const ViewSet&) = default;
    ~ViewSet() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    ColumnSetList& ColumnSets() { return m_columnSets; }
    const ColumnSetList& ColumnSets() const { return m_columnSets; }
    void SetColumnSets(const ColumnSetList& sets) { m_columnSets = sets; }
    const String& Name() const { return m_name; }
    void SetName(const String& name) { m_name = name; }
    // The id of the table window the definition opens.
    int TableId() const { return m_tableId; }
    void SetTableId(int id) { m_tableId = id; }
    // Whether the window shows the information panel.
    int ShowsInfoPanel() const { return m_showsInfoPanel; }
    void SetShowsInfoPanel(int on) { m_showsInfoPanel = on ? 1 : 0; }
    // The column whose texts the table's key index maps to line numbers (0 none). 0, and the key
    // column stays, for an id that is neither 0 nor a column id.
    int KeyColumn() const { return m_keyColumn; }
    int SetKeyColumn(int columnId);
    WindowPlacement Placement() const { return m_placement; }
    void SetPlacement(const WindowPlacement& placement) { m_placement = placement; }

private:
    ColumnSetList m_columnSets;
    String m_name;
    int m_tableId = 0;
    int m_showsInfoPanel = 0;
    int m_keyColumn = 0;
    WindowPlacement m_placement;
};
