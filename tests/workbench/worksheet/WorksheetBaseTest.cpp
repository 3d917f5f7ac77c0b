// The worksheet base as a plain document: identity, texts and the base hooks.
#include "WorksheetFixture.h"

#include "core/ViewSet.h"
#include "kit/base/Clock.h"
#include "sheetview/SheetWindow.h"

namespace {

TEST_F(WorksheetTest, CaptionIsTitleAndFileNameInBrackets) {
    auto worksheet = NewWorksheet();
    EXPECT_EQ(TextBytes(worksheet->Caption()), " []");
    worksheet->SetTitle("T");
    worksheet->SetFileName("F");
    EXPECT_EQ(TextBytes(worksheet->Caption()), "T [F]");
}

TEST_F(WorksheetTest, NewWorksheetIsStampedWithTheCalendarAndHasNoPassword) {
    kit::SetLocalTimeSourceForTests([] { return kit::LocalDateTime{2026, 3, 7, 9, 5, 4, 250}; });
    auto worksheet = NewWorksheet();
    kit::SetLocalTimeSourceForTests({});
    EXPECT_EQ(TextBytes(worksheet->CreationDate()), "20260307");
    EXPECT_EQ(TextBytes(worksheet->CreationTime()), "090504250");
    EXPECT_FALSE(worksheet->SoleNumber().isEmpty());
    EXPECT_TRUE(worksheet->Password().isEmpty());
    EXPECT_TRUE(worksheet->Title().isEmpty());
    EXPECT_EQ(worksheet->isModified(), 0);
}
} // namespace
