#pragma once
// The banner (template 4001): the program's picture (bitmap 1003) in the left third and its
// information in the rest. Shown modeless at start-up, for a moment, and modal by the
// information command. A mouse press, any key or any push button ends it with result 1.
#include "kit/gui/Bitmap.h"
#include "kit/gui/DrawObject.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class InfoBanner : public AppDialog {
public:
    InfoBanner(Window* parent, int modal);
    ~InfoBanner() override;

    // Where the picture is drawn, in canvas pixels.
    const Rectangle& PicturePlace() const { return m_picture.GetRectangle(); }

protected:
    long Expose(const ExposeEvt& event) override;
    long MouseButtonDn(const MouseEvt& event) override;
    long KeyDown(const KeyEvt& event) override;
    long ButtonClick(const ControlEvt& event) override;

private:
    void End();

    Bitmap m_bitmap;
    BitmapObject m_picture;
    PushButton m_button;
};
