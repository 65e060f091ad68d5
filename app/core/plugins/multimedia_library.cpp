/*
 * Forwards each multimedia use to an entry point of its own library, resolved by name through
 * FeatureLibrary on every call. Each signature given to entry must match the function the library
 * exports, as the cast does not check it.
 */
#include "core/plugins/multimedia_library.h"

#include "core/sound/sound_effect.h"
#include "platform/camera/camera_devices.h"

#include <QImage>
#include <QUrl>

MultimediaLibrary& MultimediaLibrary::instance() {
    static MultimediaLibrary library;
    return library;
}

MultimediaLibrary::MultimediaLibrary(QString fileName) : library_(std::move(fileName), QStringLiteral("Multimedia")) {}

CameraDevices& MultimediaLibrary::cameras() {
    return *library_.entry<CameraDevices*()>("tivora_camera_devices")();
}

void MultimediaLibrary::showOnPreview(QObject* previewSink, const QImage& greyscale) {
    library_.entry<void(QObject*, const QImage&)>("tivora_show_on_preview")(previewSink, greyscale);
}

bool MultimediaLibrary::hasAudioOutput() { return library_.entry<bool()>("tivora_has_audio_output")(); }

std::unique_ptr<SoundEffect> MultimediaLibrary::soundEffect(const QUrl& source) {
    // The created SoundEffect is taken into a unique_ptr, so the caller owns and deletes it.
    return std::unique_ptr<SoundEffect>(library_.entry<SoundEffect*(const QUrl&)>("tivora_sound_effect")(source));
}
