#include "core/sound/core_sound_effects.h"

#include "core/lifetime/application_lifetime.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds loadingPoll{100};
constexpr int maxLoadingPolls = 50;

}  // namespace

CoreSoundEffects& CoreSoundEffects::instance() {
    static CoreSoundEffects& effects = ApplicationLifetime::keep(new CoreSoundEffects(QUrl(QStringLiteral("qrc:/assets/sounds/beep.wav")), SystemClickSound::instance()));
    return effects;
}

bool CoreSoundEffects::hasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

CoreSoundEffects::CoreSoundEffects(QUrl asset, SystemClickSound& systemClick, AudioOutputCheck audioOutput)
    : asset_(std::move(asset)), systemClick_(systemClick), audioOutput_(std::move(audioOutput)) {}

CoreSoundEffects::~CoreSoundEffects() = default;

QCoro::Task<> CoreSoundEffects::ensureInitialized() {
    if (prepared_ || failed_)
        co_return;
    if (preparation_) {
        const auto shared = preparation_;
        co_await shared->whenInitialized();
        co_return;
    }
    if (!audioOutput_()) {
        failed_ = true;
        co_return;
    }
    const auto preparation = std::make_shared<Late<bool>>();
    preparation_ = preparation;
    player_ = std::make_unique<QSoundEffect>();
    player_->setSource(asset_);
    // The status is polled as well as watched: its change is reported from the decoding thread and
    // can slip past the wait, and a decoding that never ends must not keep the click waiting.
    for (int polls = 0; player_->status() == QSoundEffect::Loading && polls < maxLoadingPolls; ++polls)
        co_await qCoro(player_.get(), &QSoundEffect::statusChanged, loadingPoll);
    prepared_ = player_->status() == QSoundEffect::Ready;
    failed_ = !prepared_;
    preparation->setVal(prepared_);
}

QCoro::Task<> CoreSoundEffects::playScanClick() {
    co_await ensureInitialized();
    if (!prepared_) {
        co_await systemClick_.play();
        co_return;
    }
    // Rewinds a click still playing and starts it again.
    player_->stop();
    player_->play();
    ++assetPlayCount_;
}
