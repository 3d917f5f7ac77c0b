// The creation data dialog: the worksheet's creation stamp and kind, read-only.
#include "sheetview/dialogs/CreationDataDialog.h"
#include "kit/base/Clock.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"
#include "worksheet/Worksheet.h"

namespace {

using kit::test::DialogDriver;

// The clock is fixed, a worksheet is made under it, and the dialog's six read-only fields are read
// back before Esc closes it with result 1.
class CreationDataDialogTest : public CalendarTest {
protected:
    DialogRun run;
};

TEST_F(CreationDataDialogTest, TheCreationDataShowTheStampAndKindAndEscCloses) {
    // This must come before the worksheet is made, which takes its stamp from the clock. The
    // closing 50 is shown as "050", three digits after the seconds.
    kit::SetLocalTimeSourceForTests([] { return kit::LocalDateTime{2026, 3, 27, 13, 5, 1, 50}; });
    Worksheet worksheet(nullptr);
    worksheet.SetGroup(100);
    worksheet.SetType(120);
    worksheet.SetVersion(100);
    CreationDataDialog dialog(nullptr, worksheet);
    std::string texts[6];
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          // Controls 12 to 17 follow the order of the checks below: date, time,
                          // number, group, type and version.
                          for (int i = 0; i < 6; ++i)
                              texts[i] = d.Text(12 + i);
                          kit::test::PressKey(dialog, VkEsc);
                      }),
              1);
    EXPECT_EQ(texts[0], "27.03.26");
    EXPECT_EQ(texts[1], "13:05:01:050");
    EXPECT_EQ(texts[2], TextBytes(worksheet.SoleNumber()));
    EXPECT_EQ(texts[3], "100");
    EXPECT_EQ(texts[4], "120");
    EXPECT_EQ(texts[5], "100");
}

} // namespace
