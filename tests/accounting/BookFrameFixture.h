#pragma once
// A new accounting of the class Book in a frame, offscreen, made as the New command makes one
// (constructed, its tables created, added to the frame), with the helpers its frame tests share:
// cells stored as the user types them and read back, menu commands, double clicks, and the form
// window of the table FormTableId with its title and the cells of one of its columns, and the
// items of the book's menu.
#include "AccountingFixture.h"

#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "kit/gui/TestSeams.h"
#include "worksheet/SheetCells.h"
#include "worksheet/SheetMenus.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

template <class Book, int FormTableId> class BookFrameTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = new Book(m_frame.get());
        m_book->CreateTables();
        m_frame->AddWorksheet(m_book);
    }
    // Stores the text through the table's store path, adding lines up to the line.
    void Put(int tableId, int line, int columnId, const char* text) {
        SheetCells& window = *m_book->FindSheetWindow(tableId);
        while (window.LineCount() <= line)
            ASSERT_EQ(window.AppendLine(), 1);
        ASSERT_EQ(window.SetCell(line, columnId, String(text), SheetCells::kOperationSet), 1) << columnId << " " << text;
    }
    std::string At(int tableId, int line, int columnId) const { return Cell(m_book, tableId, line, columnId); }
    int Command(int id) { return m_book->MenuCommand(MenuCommandEvt(id, 0)); }
    void DoubleClick(int table, int line, int column) {
        m_book->CellDoubleClicked(m_book->FindSheetWindow(table), line, column);
    }

    SheetWindow* Form() const { return m_book->FindGridWindow(FormTableId); }
    std::string FormTitle() const { return Form() ? std::string(Form()->Title().View()) : "(none)"; }
    // The form's cells of the column, from its first line to its last; none without the form.
    std::vector<std::string> FormColumn(int column) const {
        std::vector<std::string> cells;
        for (int i = 0; Form() && i < Form()->LineCount(); ++i)
            cells.push_back(At(FormTableId, i, column));
        return cells;
    }
    // The form's last cell of the column; empty without form lines.
    std::string LastFormCell(int column) const {
        const std::vector<std::string> cells = FormColumn(column);
        return cells.empty() ? std::string() : cells.back();
    }

    struct MenuItem {
        int id;
        const char* text;
    };
    // The book's menu bar, with its submenu, holds each item with its text (keys included), enabled.
    void ExpectMenuItems(std::initializer_list<MenuItem> items) {
        std::unique_ptr<SheetMenus> menus = m_book->CreateMenus();
        ASSERT_TRUE(menus->MenuBar() && menus->SubMenu1());
        const Menu& bar = *menus->MenuBar();
        for (const MenuItem& item : items) {
            EXPECT_EQ(kit::test::MenuItemText(bar, item.id), item.text) << item.id;
            EXPECT_EQ(bar.isItemEnabled(item.id), 1) << item.id;
        }
    }

    Book* m_book = nullptr;
};
