// Drawing into the backing image, invalidation and Expose, clips, inversion and scrolling.
#include "kit/gui/Bitmap.h"
#include "kit/gui/Brush.h"
#include "kit/gui/DrawObject.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/ScrollBar.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using guitest::RecordingWindow;
using kit::test::PixelAt;

const Color kRed(255, 0, 0);
const Color kBlue(0, 0, 255);
const Color kWhite(255, 255, 255);

class PaintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.ChangeSize(Dimension(200, 150));
        window.Show();
        window.Update(); // the first Expose of the whole canvas
        window.record.exposed.clear();
    }

    void Fill(const Rectangle& area, const Color& color) {
        Brush brush(color);
        Brush* previous = window.ChangeBrush(&brush);
        window.PaintRectangle(area);
        window.ChangeBrush(previous);
    }

    RecordingWindow window;
};

// The window drew nothing under the control, so what the control leaves must be drawn now.
TEST_F(PaintingTest, TheAreaAControlLeavesWhenItMovesOrShrinksIsExposed) {
    VertScrollBar bar(&window, 10, Rectangle(150, 0, 16, 100));
    bar.Show();
    window.Update();
    window.record.exposed.clear();
    bar.ChangePosition(Point(170, 0));
    window.Update();
    EXPECT_EQ(window.record.exposed, std::vector<Rectangle>{Rectangle(150, 0, 16, 100)});
    window.record.exposed.clear();
    bar.ChangeSize(Dimension(16, 60));
    window.Update();
    EXPECT_EQ(window.record.exposed, std::vector<Rectangle>{Rectangle(170, 60, 16, 40)});
    window.record.exposed.clear();
    bar.ChangeSize(Dimension(16, 80)); // growing covers more and uncovers nothing
    window.Update();
    EXPECT_TRUE(window.record.exposed.empty());
}

TEST_F(PaintingTest, DrawingOutsideExposeReachesTheImageAtOnce) {
    Fill(Rectangle(10, 10, 20, 5), kRed);
    EXPECT_EQ(PixelAt(window, Point(10, 10)), kRed);
    EXPECT_EQ(PixelAt(window, Point(29, 14)), kRed);
    EXPECT_NE(PixelAt(window, Point(30, 14)), kRed);
    EXPECT_NE(PixelAt(window, Point(29, 15)), kRed);
    EXPECT_TRUE(window.record.exposed.empty());
}

TEST_F(PaintingTest, AnInvalidatedRectangleIsExposedWithThatAreaAsItsClip) {
    Fill(window.CanvasRect(), kBlue);
    window.onExpose = [this](const ExposeEvt&) { Fill(window.CanvasRect(), kRed); };
    window.RePaintRect(Rectangle(40, 30, 10, 8));
    EXPECT_TRUE(window.record.exposed.empty()); // not before the next paint
    window.Update();
    ASSERT_EQ(window.record.exposed.size(), 1u);
    EXPECT_EQ(window.record.exposed[0], Rectangle(40, 30, 10, 8));
    EXPECT_EQ(PixelAt(window, Point(40, 30)), kRed);
    EXPECT_EQ(PixelAt(window, Point(49, 37)), kRed);
    EXPECT_EQ(PixelAt(window, Point(39, 30)), kBlue);
    EXPECT_EQ(PixelAt(window, Point(50, 37)), kBlue);
}

TEST_F(PaintingTest, TheProgramsClipIntersectsTheExposedArea) {
    window.onExpose = [this](const ExposeEvt&) {
        window.SetClipRectangle(Rectangle(0, 0, 45, 200));
        Fill(window.CanvasRect(), kRed);
        window.ResetClipRegion();
    };
    window.RePaintRect(Rectangle(40, 30, 10, 8));
    window.Update();
    EXPECT_EQ(PixelAt(window, Point(44, 30)), kRed);
    EXPECT_NE(PixelAt(window, Point(45, 30)), kRed); // exposed, but outside the program's clip
    EXPECT_NE(PixelAt(window, Point(20, 30)), kRed); // inside the clip, but not exposed
}

TEST_F(PaintingTest, AnExposedAreaIsFilledWithTheBackgroundFirst) {
    Fill(window.CanvasRect(), kRed);
    Brush background(kBlue);
    window.ChangeBackground(&background);
    window.RePaintRect(Rectangle(0, 0, 10, 10));
    window.Update();
    EXPECT_EQ(PixelAt(window, Point(5, 5)), kBlue);
    EXPECT_EQ(PixelAt(window, Point(15, 5)), kRed);
    window.ChangeBackground(nullptr);
}

TEST_F(PaintingTest, InvertingTwiceRestoresThePixels) {
    Fill(Rectangle(0, 0, 100, 100), Color(12, 200, 77));
    window.PaintRectangle(Rectangle(5, 5, 30, 30), PaintInvert);
    EXPECT_EQ(PixelAt(window, Point(5, 5)), Color(243, 55, 178));
    EXPECT_EQ(PixelAt(window, Point(35, 35)), Color(12, 200, 77));
    window.PaintRectangle(Rectangle(5, 5, 30, 30), PaintInvert);
    EXPECT_EQ(PixelAt(window, Point(5, 5)), Color(12, 200, 77));
}

TEST_F(PaintingTest, LinesAndOutlinesIncludeTheirLastPixel) {
    Fill(window.CanvasRect(), kWhite);
    Pen pen(kRed);
    Pen* previous = window.ChangePen(&pen);
    window.DrawLine(Point(10, 50), Point(20, 50));
    window.DrawRectangle(Rectangle(30, 30, 5, 4));
    window.ChangePen(previous);
    EXPECT_EQ(PixelAt(window, Point(10, 50)), kRed);
    EXPECT_EQ(PixelAt(window, Point(20, 50)), kRed);
    EXPECT_EQ(PixelAt(window, Point(21, 50)), kWhite);
    EXPECT_EQ(PixelAt(window, Point(34, 33)), kRed); // the outline's last column and row
    EXPECT_EQ(PixelAt(window, Point(35, 33)), kWhite);
    EXPECT_EQ(PixelAt(window, Point(32, 31)), kWhite); // inside stays
}

TEST_F(PaintingTest, TextSitsOnTheBottomLeftCornerOfItsBox) {
    Fill(window.CanvasRect(), kWhite);
    Pen pen(kRed);
    window.ChangePen(&pen);
    const Dimension box = window.TextSize("HHHH");
    window.TextPrint(Point(20, 60), "HHHH");
    window.ChangePen(nullptr);
    auto redIn = [this](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 20; x < 60; ++x)
                if (PixelAt(window, Point(x, y)) != kWhite) return true;
        return false;
    };
    EXPECT_TRUE(redIn(60 - box.Height(), 60));
    EXPECT_FALSE(redIn(60, 80));
    EXPECT_FALSE(redIn(20, 60 - box.Height()));
}

// Windows measure their texts when they are created, before they have a canvas on the screen;
// those sizes must be the ones the shown window draws with.
TEST(PaintingBeforeShowTest, AWindowNotYetShownMeasuresTextsAsOnTheScreen) {
    Font large(StdFamilySerif, Dimension(0, 20), "");
    RecordingWindow hidden;
    hidden.ChangeFont(&large);
    const Dimension before = hidden.TextSize("Hg|");
    const int* advances = hidden.ByteAdvances();
    EXPECT_GT(before.Height(), 0);
    EXPECT_GT(advances['W'], 0);
    hidden.ChangeSize(Dimension(200, 150));
    hidden.Show();
    EXPECT_EQ(hidden.TextSize("Hg|").Height(), before.Height());
    EXPECT_EQ(hidden.TextSize("Hg|").Width(), before.Width());
    hidden.ChangeFont(nullptr);
}

// A window drawn on while it is built (a cursor or an editor that shows itself) has no canvas
// yet: the drawing is dropped quietly, and the first Expose paints it.
TEST(PaintingBeforeShowTest, DrawingOnAWindowWithoutACanvasWarnsOfNothing) {
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.push_back(text.toStdString()); });
    RecordingWindow hidden;
    hidden.DrawLine(Point(0, 0), Point(10, 10));
    hidden.PaintRectangle(Rectangle(0, 0, 10, 10));
    hidden.TextPrint(Point(0, 20), "text");
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(PaintingTest, ScrollShiftsThePixelsOfAnArea) {
    Fill(window.CanvasRect(), kWhite);
    Fill(Rectangle(0, 40, 100, 10), kRed);
    window.Scroll(Rectangle(0, 20, 100, 60), 0, -20);
    EXPECT_EQ(PixelAt(window, Point(5, 20)), kRed);
    EXPECT_EQ(PixelAt(window, Point(5, 29)), kRed);
    EXPECT_EQ(PixelAt(window, Point(5, 19)), kWhite); // outside the area nothing moves
}

TEST_F(PaintingTest, ABitmapObjectStretchesItsBitmap) {
    Bitmap bitmap(9400);
    ASSERT_TRUE(bitmap.isValid());
    BitmapObject object(&bitmap);
    object.SetRectangle(Rectangle(100, 100, 20, 20));
    window.Draw(object);
    EXPECT_EQ(PixelAt(window, Point(102, 102)), kRed);
    EXPECT_EQ(PixelAt(window, Point(117, 102)), kBlue);
}

// Rows are cut byte by byte from the table: each entry must be the byte's own text width in
// the font selected when the table is asked for, whichever font was measured before.
TEST_F(PaintingTest, ByteAdvancesAreTheWidthsOfTheBytesInTheSelectedFont) {
    Font small(StdFontSmall);
    Font large(StdFamilySerif, Dimension(0, 20), "");
    for (Font* font : {&large, &small, &large}) {
        Font* previous = window.ChangeFont(font);
        const int* advances = window.ByteAdvances();
        for (int c = 1; c < 256; ++c) {
            const char byte = static_cast<char>(c);
            ASSERT_EQ(advances[c], window.TextSize(&byte, 1).Width()) << "byte " << c;
        }
        window.ChangeFont(previous);
    }
    EXPECT_GT(window.ByteAdvances()['W'], window.ByteAdvances()['i']);
    kit::test::UseFixedTextMetrics(7, 14);
    EXPECT_EQ(window.ByteAdvances()['W'], 7);
    kit::test::UseFontTextMetrics();
    EXPECT_GT(window.ByteAdvances()['W'], window.ByteAdvances()['i']);
}

} // namespace
