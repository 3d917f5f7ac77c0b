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

TEST_F(DeviceUnitsTest, ScreenWindowsMeasureTheScreen) {
    EXPECT_EQ(DeviceUnitY(&window), 254.0L / kit::FontResolution());
    EXPECT_EQ(DeviceUnitX(&window), 10000.0L / kit::PelsPerMetre());
    EXPECT_EQ(DeviceUnitY(nullptr), DeviceUnitY(&window));
}

TEST_F(DeviceUnitsTest, APrinterMeasuresItsOwnDevice) {
    auto device = kit::test::MakeRecordingDevice(Dimension(2480, 3508), 300);
    Printer printer("units", device.get());
    ASSERT_TRUE(printer.isValid());
    EXPECT_EQ(DeviceUnitY(&printer), 254.0L / 300);
    EXPECT_NEAR(static_cast<double>(DeviceUnitX(&printer)), 10000.0 / 11811, 1e-9);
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
