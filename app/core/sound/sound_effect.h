#pragma once

#include <QCoro/QCoroTask>

// A short sound played through Qt Multimedia, in libTivoraMultimedia.so.
class SoundEffect {
public:
    virtual ~SoundEffect() = default;

    // Completes when the decoding has ended, or has not ended in a few seconds: true when the
    // sound can be played.
    virtual QCoro::Task<bool> load() = 0;
    // Rewinds a sound still playing and starts it again.
    virtual void play() = 0;
};
