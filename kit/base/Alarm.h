#pragma once
// The desktop's warning alarm. Every sounding is counted, so that tests can observe it; the
// display side of the kit installs the sound itself.
#include <functional>

namespace kit {

enum AlarmStyle { AlarmNote = 0, AlarmWarning = 1, AlarmError = 2 };

void SoundAlarm(int style);
int AlarmCount();
void ResetAlarmCount();
// The display side installs the function that makes the sound; without one the alarm is silent.
void SetAlarmSound(std::function<void(int style)> sound);

} // namespace kit
