#pragma once
// The progress window of a long accounting command, one step per line: the frame's progress
// (FrameProgress.h) under the name the year-end commands use.
#include "accounting/base/FrameProgress.h"

using RecalculationProgress = FrameProgress;
