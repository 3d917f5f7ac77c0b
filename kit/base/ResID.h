#pragma once
// The id of a resource: a string, a menu, an accelerator table, a dialog template, an icon or a
// bitmap. Each kind of resource has its own id space.

class ResID {
public:
    constexpr ResID() = default;
    constexpr ResID(int id) : m_id(id) {} // NOLINT: resource ids are written as plain numbers
    constexpr int Id() const { return m_id; }
    constexpr operator int() const { return m_id; }

private:
    int m_id = 0;
};
