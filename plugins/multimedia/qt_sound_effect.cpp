// libTivoraMultimedia.so: the scan sound, played by Qt Multimedia.
#include "core/async/condition_wait.h"
#include "core/sound/sound_effect.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <chrono>

namespace {

// A decoding that never ends must not keep the click waiting.
constexpr std::chrono::milliseconds longestLoading{5000};

class QtSoundEffect : public SoundEffect {
public:
    explicit QtSoundEffect(const QUrl& source) { player_.setSource(source); }

    QCoro::Task<bool> load() override {
        // The status's change is reported from the decoding thread.
        auto loaded = waitUntil(&player_, &QSoundEffect::statusChanged,
                                [this] { return player_.status() != QSoundEffect::Loading; }, longestLoading);
        co_await std::move(loaded);
        co_return player_.status() == QSoundEffect::Ready;
    }

    void play() override {
        player_.stop();
        player_.play();
    }

private:
    QSoundEffect player_;
};

}  // namespace

// Qt's sound player corrupts memory when it plays without an audio output.
extern "C" Q_DECL_EXPORT bool tivora_has_audio_output() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// The caller owns the sound.
extern "C" Q_DECL_EXPORT SoundEffect* tivora_sound_effect(const QUrl& source) { return new QtSoundEffect(source); }
