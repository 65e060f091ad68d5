/*
 * Plays the scan click, loading the app's own sound once through the multimedia library and
 * falling back to the system click. ensureInitialized settles prepared_ and failed_ on the first
 * call; calls arriving while it loads wait on the shared Late, and playScanClick runs it before
 * every click.
 */
#include "core/sound/core_sound_effects.h"

#include "core/lifetime/application_lifetime.h"
#include "core/sound/sound_effect.h"

CoreSoundEffects& CoreSoundEffects::instance() {
    static CoreSoundEffects& effects = ApplicationLifetime::keep(new CoreSoundEffects(QUrl(QStringLiteral("qrc:/assets/sounds/beep.wav")), SystemClickSound::instance()));
    return effects;
}

// A library that cannot be opened counts as no audio output, so the app's sound is then never
// tried.
bool CoreSoundEffects::hasAudioOutput() {
    try {
        return MultimediaLibrary::instance().hasAudioOutput();
    } catch (const FeatureUnavailable&) {
        // Logged by the library: the system click serves.
        return false;
    }
}

CoreSoundEffects::CoreSoundEffects(QUrl asset, SystemClickSound& systemClick, AudioOutputCheck audioOutput,
                                   MultimediaLibrary& multimedia)
    : asset_(std::move(asset)), systemClick_(systemClick), audioOutput_(std::move(audioOutput)), multimedia_(multimedia) {}

CoreSoundEffects::~CoreSoundEffects() = default;

QCoro::Task<> CoreSoundEffects::ensureInitialized() {
    // Once settled, either way, nothing is retried: a failure holds for the rest of the run.
    if (prepared_ || failed_)
        co_return;
    if (preparation_) {
        // The local copy keeps the Late alive while this caller waits on the first caller's load.
        const auto shared = preparation_;
        co_await shared->whenInitialized();
        co_return;
    }
    if (!audioOutput_()) {
        failed_ = true;
        co_return;
    }
    const auto preparation = std::make_shared<Late<bool>>();
    // Set before load suspends, so callers arriving meanwhile wait on it instead of starting a
    // second load.
    preparation_ = preparation;
    try {
        player_ = multimedia_.soundEffect(asset_);
    } catch (const FeatureUnavailable&) {
        // Logged by the library: the system click serves.
    }
    if (player_)
        prepared_ = co_await player_->load();
    // A missing library and a failed load both end with failed_ true; setVal hands the result to
    // the waiting callers.
    failed_ = !prepared_;
    preparation->setVal(prepared_);
}

QCoro::Task<> CoreSoundEffects::playScanClick() {
    co_await ensureInitialized();
    if (!prepared_) {
        co_await systemClick_.play();
        co_return;
    }
    player_->play();
    // Counts only the app's own sound, never the system click.
    ++assetPlayCount_;
}
