#pragma once
// A singly linked list of pointers with a cursor, kept in most-recently-used order: a pointer
// that is found moves to the head, so the last node holds the least recently used entry. The
// list owns its nodes, never the data.

struct PtrListNode {
    PtrListNode* next = nullptr;
    void* data = nullptr;
};

class PtrList {
public:
    PtrList() = default;
    PtrList(const PtrList&) = delete;
    PtrList& operator=(const PtrList&) = delete;
    // Frees the nodes that are left (never the data).
    ~PtrList();

    // A new head holding data; the cursor stands on it.
    void PushFront(void* data);
    // Moves the node holding data to the head and returns data; null when absent (no cursor then).
    void* Find(void* data);

    PtrListNode* Rewind();
    PtrListNode* Advance();
    PtrListNode* GotoLast();

    void* First();
    void* Next();
    void* Last();
    int Count() const { return m_count; }

    // Unlinks and deletes the cursor node; the cursor moves to the following node.
    void RemoveCurrent();
    void Remove(void* data);

private:
    int m_count = 0;
    PtrListNode* m_head = nullptr;
    PtrListNode* m_cursor = nullptr;
    PtrListNode* m_previous = nullptr;
};
