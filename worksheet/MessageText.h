#pragma once
// The text of a message as the messages window lists it after its prefix: a string-table text is
// cut to 256 characters, and a subject (the value in question) stands in double quotes, followed
// by a blank, before the text.
#include "core/text/String.h"

String MessageTableText(int textId);
String QuotedMessage(const String& subject, const String& text);
