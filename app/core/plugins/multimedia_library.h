#pragma once

#include "core/plugins/feature_library.h"

#include <QString>

#include <memory>

class CameraDevices;
class QImage;
class QObject;
class QUrl;
class SoundEffect;

// libTivoraMultimedia.so, which holds the app's use of Qt Multimedia: the cameras, their preview
// and the scan sound. It is opened on the first use of one of them, so that Qt Multimedia and the
// audio libraries it brings load only then. Each use throws FeatureUnavailable naming the file
// when it cannot be opened.
class MultimediaLibrary {
public:
    static MultimediaLibrary& instance();

    explicit MultimediaLibrary(QString fileName = QStringLiteral("libTivoraMultimedia.so"));

    CameraDevices& cameras();
    // Shows a greyscale picture on a QML VideoOutput's video sink.
    void showOnPreview(QObject* previewSink, const QImage& greyscale);

    bool hasAudioOutput();
    // The sound at `source`, not yet loaded.
    std::unique_ptr<SoundEffect> soundEffect(const QUrl& source);

private:
    FeatureLibrary library_;
};
