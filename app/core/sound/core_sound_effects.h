#pragma once

#include "core/async/late.h"
#include "core/plugins/multimedia_library.h"
#include "platform/sound/system_click_sound.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <functional>
#include <memory>

class SoundEffect;

// Plays the click when a code is read: the app's own sound, prepared once on the first click
// through the multimedia library, or the system click when that sound cannot be loaded or there
// is no audio output to play it on.
class CoreSoundEffects {
public:
    static CoreSoundEffects& instance();

    // Whether the machine has an audio output: Qt's sound player corrupts memory when it plays
    // without one.
    using AudioOutputCheck = std::function<bool()>;
    static bool hasAudioOutput();

    CoreSoundEffects(QUrl asset, SystemClickSound& systemClick, AudioOutputCheck audioOutput = &hasAudioOutput,
                     MultimediaLibrary& multimedia = MultimediaLibrary::instance());
    ~CoreSoundEffects();

    // Completes when the sound has been started; never fails.
    QCoro::Task<> playScanClick();

    bool isPrepared() const { return prepared_; }
    bool hasFailed() const { return failed_; }
    // Times the app's own sound was started.
    int assetPlayCount() const { return assetPlayCount_; }

private:
    QCoro::Task<> ensureInitialized();

    QUrl asset_;
    SystemClickSound& systemClick_;
    AudioOutputCheck audioOutput_;
    MultimediaLibrary& multimedia_;
    std::unique_ptr<SoundEffect> player_;
    bool prepared_ = false;
    bool failed_ = false;
    std::shared_ptr<Late<bool>> preparation_;
    int assetPlayCount_ = 0;
};
