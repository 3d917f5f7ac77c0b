// Device units of screen windows and printers, and the clip region of a window's painting.
#include "shell/DeviceUnits.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/AppWindow.h"
#include "kit/gui/Brush.h"
#include "kit/gui/Printer.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"

#include <gtest/gtest.h>

namespace {

using kit::test::PixelAt;

const Color kRed(255, 0, 0);

class DeviceUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.ChangeSize(Dimension(100, 80));
        window.Show();
        window.Update();
    }
    void FillAll() {
        Brush brush(kRed);
        Brush* previous = window.ChangeBrush(&brush);
        window.PaintRectangle(Rectangle(0, 0, 100, 80));
        window.ChangeBrush(previous);
    }
    AppWindow window;
};

// A device unit is given in tenths of a millimetre: at 254 dots per inch a dot is a tenth of a
// millimetre, so 1 cm is 100 units; at 96 dots per inch 1 cm is 37.8 units, at 300 it is 118.1.
constexpr double kTenthsPerCm = 100.0;

TEST_F(DeviceUnitsTest, ScreenWindowsMeasureTheScreen) {
    const int previous = kit::FontResolution();
    const struct {
        int dotsPerInch;
        double unitsPerCm;
    } cases[] = {{254, 100.0}, {96, 37.795}, {300, 118.110}};
    for (const auto& c : cases) {
        kit::SetFontResolution(c.dotsPerInch);
        EXPECT_NEAR(kTenthsPerCm / static_cast<double>(DeviceUnitY(&window)), c.unitsPerCm, 0.001)
            << c.dotsPerInch;
        EXPECT_NEAR(kTenthsPerCm / static_cast<double>(DeviceUnitX(&window)), c.unitsPerCm, 0.01)
            << c.dotsPerInch;
        EXPECT_EQ(DeviceUnitY(nullptr), DeviceUnitY(&window));
    }
    kit::SetFontResolution(254);
    EXPECT_EQ(DeviceUnitY(&window), 1.0L);
    EXPECT_EQ(DeviceUnitX(&window), 1.0L);
    kit::SetFontResolution(previous);
}

TEST_F(DeviceUnitsTest, APrinterMeasuresItsOwnDevice) {
    auto fine = kit::test::MakeRecordingDevice(Dimension(2100, 2970), 254);
    Printer finePrinter("units", fine.get());
    ASSERT_TRUE(finePrinter.isValid());
    EXPECT_EQ(DeviceUnitY(&finePrinter), 1.0L);
    EXPECT_NEAR(static_cast<double>(DeviceUnitX(&finePrinter)), 1.0, 1e-9);

    // 600 dots per inch across and 300 down: 1 cm is 236.2 dots across and 118.1 down.
    auto device = kit::test::MakeRecordingDevice(Dimension(4960, 3508), 600, 300);
    Printer printer("units", device.get());
    ASSERT_TRUE(printer.isValid());
    EXPECT_NEAR(kTenthsPerCm / static_cast<double>(DeviceUnitY(&printer)), 118.110, 0.001);
    EXPECT_NEAR(kTenthsPerCm / static_cast<double>(DeviceUnitX(&printer)), 236.220, 0.01);
}

TEST_F(DeviceUnitsTest, OnlyTheLastClipRegionLimitsThePainting) {
    unsigned long region = 0;
    SetClipRectangle(&window, Rectangle(0, 0, 10, 10), region);
    EXPECT_NE(region, 0u);
    SetClipRectangle(&window, Rectangle(50, 40, 10, 10), region);
    FillAll();
    EXPECT_NE(PixelAt(window, Point(5, 5)), kRed);     // the first region is gone
    EXPECT_EQ(PixelAt(window, Point(55, 45)), kRed);
    EXPECT_EQ(PixelAt(window, Point(60, 45)), kRed);   // the right edge is widened by one pel
    EXPECT_NE(PixelAt(window, Point(61, 45)), kRed);
    ResetClipRegion(&window, region);
    EXPECT_EQ(region, 0u);
    FillAll();
    EXPECT_EQ(PixelAt(window, Point(5, 5)), kRed);
    ResetClipRegion(&window, region); // with no region only the clip is removed
    EXPECT_EQ(region, 0u);
}

} // namespace
