/*
 * Counts each alarm and hands its style to the installed sound function, if there is one.
 */
#include "kit/base/Alarm.h"

#include <atomic>
#include <mutex>

namespace kit {
namespace {
std::atomic<int> g_count{0};
std::mutex g_soundLock;
std::function<void(int)> g_sound;
} // namespace

void SoundAlarm(int style) {
    ++g_count;
    std::function<void(int)> sound;
    {
        // Copied under the lock but called after its release, so the sound may itself call
        // SetAlarmSound.
        std::lock_guard lock(g_soundLock);
        sound = g_sound;
    }
    if (sound) sound(style);
}

int AlarmCount() { return g_count.load(); }

void ResetAlarmCount() { g_count = 0; }

void SetAlarmSound(std::function<void(int style)> sound) {
    std::lock_guard lock(g_soundLock);
    g_sound = std::move(sound);
}

} // namespace kit
