/*
 * Counts each beep and passes its type to a replaceable sound function, if one is set.
 */
#include "platform/kernel/message_beep.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> beeps{0};
std::mutex soundMutex;
std::function<void(UINT)> sound;

}  // namespace

void MessageBeep(UINT type)
{
    ++beeps;
    std::function<void(UINT)> current;
    {
        std::lock_guard lock(soundMutex);
        // Copied so that the sound runs outside the lock; it may beep or replace the sound without
        // a deadlock.
        current = sound;
    }
    if (current)
        current(type);
}

namespace kernel {

int MessageBeepCount() { return beeps.load(); }

void SetMessageBeepSound(std::function<void(UINT type)> newSound)
{
    std::lock_guard lock(soundMutex);
    sound = std::move(newSound);
}

}  // namespace kernel
