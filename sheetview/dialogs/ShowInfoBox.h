#pragma once
// Shows a message of the string table in the kit's information box captioned with the product
// name, and waits until the user closes it. Dialogs call it to reject an input while they stay
// open.
class Window;

void ShowInfoBox(Window* parent, int messageId);
