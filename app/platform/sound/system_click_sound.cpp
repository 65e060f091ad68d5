/*
 * A process-wide click sound that only counts its plays; its one instance is handed to
 * ApplicationLifetime::keep.
 */
#include "platform/sound/system_click_sound.h"

#include "core/lifetime/application_lifetime.h"

SystemClickSound& SystemClickSound::instance() {
    static SystemClickSound& sound = ApplicationLifetime::keep(new SystemClickSound);
    return sound;
}

QCoro::Task<> SystemClickSound::play() {
    ++playCount_;
    co_return;
}
