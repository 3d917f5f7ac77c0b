/*
 * Passes each request straight on to the kit library, so that callers need not include its system
 * headers.
 */
#include "core/SystemServices.h"

#include "kit/base/Alarm.h"
#include "kit/base/Clock.h"
#include "kit/base/CodePage.h"
#include "kit/base/SystemValues.h"

int CurrentCodePage() { return kit::CurrentCodePage(); }

std::uint64_t CurrentMilliseconds() { return kit::MonotonicMilliseconds(); }

// Whole seconds, cut off: 1999 milliseconds give 1. The clock is monotonic, so use it for
// intervals, not for the time of day.
std::uint64_t CurrentSeconds() { return CurrentMilliseconds() / 1000; }

void SoundAlarm(int style) { kit::SoundAlarm(style); }

int QuerySysValue(int index) { return kit::SysValue(index); }

Dimension ScreenSize() { return {kit::SysValue(kit::SysScreenWidth), kit::SysValue(kit::SysScreenHeight)}; }

Color QuerySystemColor(int index) { return kit::SystemColor(index); }
