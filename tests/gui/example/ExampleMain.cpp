// The kit's example program: a frame with a child window, a menu and a dialog.
#include "kit/gui/App.h"
#include "tests/gui/example/ExampleFrame.h"

int main(int argc, char** argv) {
    App app(argc, argv, nullptr);
    example::RegisterExampleResources();
    example::ExampleFrame frame;
    frame.Show();
    return app.Run();
}
