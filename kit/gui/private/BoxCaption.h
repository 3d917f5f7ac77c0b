#pragma once
// Qt sizes a message box to its text and leaves its caption only a little more room than the
// caption's own width; the desktop's title bar, with its icon and buttons, then cuts the caption
// of a box with a short text ("Lu…ra"). A box is therefore made at least as wide as its caption
// needs beside them.
#include <QString>

class QMessageBox;

namespace kit {

// The width a box needs for its caption: the caption in a bold font, the title bar's icon, three
// buttons and the margins.
int CaptionRoom(const QString& caption);
// Widens the box's layout to CaptionRoom of its window title.
void KeepCaptionWhole(QMessageBox& box);

} // namespace kit
