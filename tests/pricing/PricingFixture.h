#pragma once
// A frame with the offer and the pricing registered: new worksheets come from the factory as the
// New command makes them. Cells are typed through the window's store path, so the worksheets'
// hooks run as they do for the user.
#include "tests/workbench/shell/FrameFixture.h"

#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/gui/Event.h"
#include "pricing/OfferWorksheet.h"
#include "pricing/PricingApplications.h"
#include "pricing/PricingWorksheet.h"
#include "sheetview/SheetWindow.h"

#include <string>
#include <utility>
#include <vector>

class PricingTest : public FrameTest {
protected:
    using Cells = std::vector<std::pair<int, const char*>>;

    void SetUp() override {
        FrameTest::SetUp();
        RegisterPricingApplications();
        m_frame->ChangeSize(Dimension(1000, 700));
        m_frame->Show();
    }

    template <class T> T* New() {
        auto* created = dynamic_cast<T*>(m_frame->NewWorksheetOfKind(T::ClassGroup(), T::ClassType(), T::ClassVersion()));
        EXPECT_NE(created, nullptr);
        return created;
    }
    OfferWorksheet* NewOffer() { return New<OfferWorksheet>(); }
    PricingWorksheet* NewPricing() { return New<PricingWorksheet>(); }

    // Types the cells into the line in order, appending lines as needed.
    static void Type(SheetCells* window, int line, const Cells& cells) {
        while (window->LineCount() <= line)
            ASSERT_NE(window->GetTableData()->AppendLine(), nullptr);
        for (const auto& [id, text] : cells)
            (void)window->SetCell(line, id, String(text), Line::SetOperation);
    }
    static std::string Cell(SheetCells* window, int line, int columnId) {
        String text;
        window->GetCell(line, columnId, text);
        return TextBytes(text);
    }
    int Command(Worksheet* worksheet, int id) { return worksheet->MenuCommand(MenuCommandEvt(id, 0)); }
    // How many messages hold the text of the string.
    int MessageCount(int textId) const {
        int count = 0;
        for (const std::string& line : Messages())
            count += line.find(kit::ResourceString(textId)) != std::string::npos;
        return count;
    }
};
