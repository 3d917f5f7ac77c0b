#pragma once
// A cell position: a line number and a column position; -1 in either means none.

class CellPos {
public:
    CellPos() = default;
    CellPos(int line, int column) : m_line(line), m_column(column) {}
    virtual void Set(int line, int column) {
        m_line = line;
        m_column = column;
    }
    virtual ~CellPos() = default;
    CellPos(const CellPos&) = default;
    CellPos& operator=(const CellPos&) = default;

    int GetLine() const { return m_line; }
    int GetColumn() const { return m_column; }

    bool operator==(const CellPos& other) const { return m_line == other.m_line && m_column == other.m_column; }
    bool operator!=(const CellPos& other) const { return !(*this == other); }

private:
    int m_line = -1;
    int m_column = -1;
};

// No cell: the position of a message or request that concerns a whole table or none of its cells.
inline const CellPos kNoCell(-1, -1);
