// The example program runs: its menu, its accelerator and its dialog reach the child window.
#include "kit/gui/TestSeams.h"
#include "tests/gui/example/ExampleFrame.h"

#include <gtest/gtest.h>

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

class ExampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration is repeated before each test and so has to tolerate that. The frame is new
        // each time, so no greeting carries over.
        example::RegisterExampleResources();
        frame = std::make_unique<example::ExampleFrame>();
        frame->Show();
    }
    void TearDown() override { kit::test::SetModalHandler(nullptr); }

    void AnswerName(const char* name, bool shout) {
        // Set before the dialog opens and run when it does. Only the pointer to the name is
        // captured, so the text must live until then, as a literal does. Button 1 comes last, when
        // the name and the check box are in place.
        kit::test::SetModalHandler([name, shout](ModalRequest& request) {
            DialogDriver dialog(*request.Dialog());
            dialog.Type(11, name);
            if (shout) dialog.Click(12);
            dialog.Click(1);
        });
    }

    std::unique_ptr<example::ExampleFrame> frame;
};

TEST_F(ExampleTest, TheMenuOfTheChildAsksANameAndTheChildGreetsIt) {
    AnswerName("Ada", false);
    EXPECT_TRUE(kit::test::ChooseMenuItem(frame->Child(), 9801));
    EXPECT_EQ(frame->Child().GetCaption(), "Hello, Ada");
}

TEST_F(ExampleTest, TheAcceleratorOfTheChildOpensTheDialogToo) {
    AnswerName("Ada", true); // the dialog switches its check box itself
    // There is no virtual key, so the accelerator is matched by the character and Ctrl. The
    // capitals in "ADA" show that the check box took effect.
    kit::test::SendKey(frame->Child(), VkNone, 'g', KeyCtrl, 1);
    EXPECT_EQ(frame->Child().Greeting(), "Hello, ADA");
}

TEST_F(ExampleTest, TheChildDrawsItsGreeting) {
    frame->Child().Update();
    const Rectangle canvas = frame->Child().CanvasRect();
    int blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < canvas.Width(); ++x)
            blue += kit::test::PixelAt(frame->Child(), Point(x, y)).Blue() > 200 &&
                    kit::test::PixelAt(frame->Child(), Point(x, y)).Red() < 100;
    EXPECT_GT(blue, 0);
}

} // namespace
