#pragma once
// The question before a command writes over an existing file: the file's name and "rewrite?"
// (3063) in a Yes/No box captioned with the product's name.
#include "core/text/String.h"

class Window;

// 1 when the file does not exist or the user answered Yes; 0 for No.
int AskRewrite(Window* parent, const String& name);
