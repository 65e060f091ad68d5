#include "platform/sound/system_click_sound.h"

SystemClickSound& SystemClickSound::instance() {
    static SystemClickSound sound;
    return sound;
}

QCoro::Task<> SystemClickSound::play() {
    ++playCount_;
    co_return;
}
