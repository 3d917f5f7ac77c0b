// The small shared value types: cell positions and the most-recently-used pointer list.
#include "core/table/CellPos.h"
#include "core/PtrList.h"

#include <gtest/gtest.h>

namespace {

// Checks equality and defaults of CellPos, then PtrList, which holds bare pointers and moves
// through them with one cursor. Find both reorders the list and affects that cursor, so the order
// of calls decides what Next and RemoveCurrent do.
TEST(CellPos, ComparesBothParts) {
    EXPECT_EQ(CellPos(3, -1), CellPos(3, -1));
    EXPECT_NE(CellPos(3, -1), CellPos(3, 0));
    CellPos p;
    EXPECT_EQ(p, CellPos(-1, -1));
    p.Set(4, 5);
    EXPECT_EQ(p.GetLine(), 4);
    EXPECT_EQ(p.GetColumn(), 5);
}

TEST(PtrList, FindMovesTheEntryToTheHead) {
    int a = 0, b = 0, c = 0;
    PtrList list;
    list.PushFront(&a);
    list.PushFront(&b);
    list.PushFront(&c);
    // The pushes leave c, b, a from the head; Find lifts a out, giving a, c, b.
    EXPECT_EQ(list.Find(&a), &a);
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.Next(), &c);
    EXPECT_EQ(list.Next(), &b);
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Last(), &b);
    EXPECT_EQ(list.Count(), 3);
}

TEST(PtrList, RemovesByCursorAndByData) {
    int a = 0, b = 0, missing = 0;
    PtrList list;
    list.PushFront(&a);
    list.PushFront(&b);
    EXPECT_EQ(list.Find(&missing), nullptr);
    list.RemoveCurrent(); // no cursor after a failed find
    EXPECT_EQ(list.Count(), 2);
    // This removes the tail, so Last has to move to b.
    list.Remove(&a);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.First(), &b);
    EXPECT_EQ(list.Last(), &b);
    list.Remove(&b);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
}

} // namespace
