// libTivoraMultimedia.so: the scan sound, played by Qt Multimedia.
#include "core/sound/sound_effect.h"

#include <QAudioDevice>
#include <QCoro/QCoroSignal>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds loadingPoll{100};
constexpr int maxLoadingPolls = 50;

class QtSoundEffect : public SoundEffect {
public:
    explicit QtSoundEffect(const QUrl& source) { player_.setSource(source); }

    QCoro::Task<bool> load() override {
        // The status is polled as well as watched: its change is reported from the decoding thread
        // and can slip past the wait, and a decoding that never ends must not keep the click waiting.
        for (int polls = 0; player_.status() == QSoundEffect::Loading && polls < maxLoadingPolls; ++polls)
            co_await qCoro(&player_, &QSoundEffect::statusChanged, loadingPoll);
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
