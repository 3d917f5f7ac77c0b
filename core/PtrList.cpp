/*
 * Walks a chain of nodes with a cursor and remembers the node before it, so that Find and
 * RemoveCurrent can unlink without a second search. m_previous is null while the cursor stands on
 * the head, and each method that moves the cursor or the head keeps it so.
 */
#include "core/PtrList.h"

PtrList::~PtrList() {
    while (m_head) {
        // Read before the delete, as the node is gone afterwards.
        PtrListNode* next = m_head->next;
        delete m_head;
        m_head = next;
    }
}

void PtrList::PushFront(void* data) {
    auto* node = new PtrListNode{m_head, data};
    m_head = node;
    m_cursor = node;
    m_previous = nullptr;
    ++m_count;
}

void* PtrList::Find(void* data) {
    Rewind();
    while (m_cursor && m_cursor->data != data) Advance();
    if (!m_cursor) return nullptr;
    // Without a previous node the hit is already the head. Otherwise A B C becomes C A B when C is
    // found, and Next then goes on to A.
    if (m_previous) {
        m_previous->next = m_cursor->next;
        m_cursor->next = m_head;
        m_head = m_cursor;
        m_previous = nullptr;
    }
    return m_cursor->data;
}

PtrListNode* PtrList::Rewind() {
    m_cursor = m_head;
    m_previous = nullptr;
    return m_cursor;
}

PtrListNode* PtrList::Advance() {
    if (!m_cursor) return nullptr;
    m_previous = m_cursor;
    m_cursor = m_cursor->next;
    return m_cursor;
}

PtrListNode* PtrList::GotoLast() {
    Rewind();
    while (m_cursor && m_cursor->next) Advance();
    return m_cursor;
}

void* PtrList::First() {
    Rewind();
    return m_cursor ? m_cursor->data : nullptr;
}

void* PtrList::Next() {
    Advance();
    return m_cursor ? m_cursor->data : nullptr;
}

void* PtrList::Last() {
    PtrListNode* last = GotoLast();
    return last ? last->data : nullptr;
}

void PtrList::RemoveCurrent() {
    if (!m_cursor) return;
    PtrListNode* next = m_cursor->next;
    if (m_previous)
        m_previous->next = next;
    else
        m_head = next;
    delete m_cursor;
    // m_previous stays, being also the node before the new cursor. A walk that removes must look
    // at the cursor next, since Next would skip a node.
    m_cursor = next;
    --m_count;
}

void PtrList::Remove(void* data) {
    if (Find(data)) RemoveCurrent();
}
