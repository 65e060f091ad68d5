/*
 * Offers one back-facing camera that plays image files, and builds its controller from the paths
 * given. The paths are expanded into image files each time a controller is created.
 */
#include "platform/camera/file_camera_provider.h"

#include "platform/camera/file_camera_controller.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The names of the kinds the camera plays (RasterPictureFormat).
QStringList imageNameFilters() {
    return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
            QStringLiteral("*.bmp"), QStringLiteral("*.webp")};
}

// Expands the paths in order. A folder gives its regular files that match the image patterns,
// sorted by name; any other path that exists is kept as it is; a path that does not exist is
// dropped. Example: a folder holding b.png, a.jpg and notes.txt yields a.jpg, then b.png.
QStringList imageFiles(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList(imageNameFilters(), QDir::Files, QDir::Name))
                files.append(folder.filePath(name));
        } else if (info.exists()) {
            // A pipe or a device named here is passed over by the camera, which says so.
            files.append(path);
        }
    }
    return files;
}

}  // namespace

FileCameraProvider::FileCameraProvider(QStringList paths, std::chrono::milliseconds frameInterval)
    : paths_(std::move(paths)), frameInterval_(frameInterval) {}

QCoro::Task<QList<CameraDescription>> FileCameraProvider::availableCameras() {
    const QList<CameraDescription> cameras{
        {QByteArrayLiteral("files"), QStringLiteral("Image files"), CameraLensDirection::back}};
    co_return cameras;
}

// The description is ignored. The folders are listed again on each call, so a controller created
// later plays files added since.
std::shared_ptr<CameraController> FileCameraProvider::createController(const CameraDescription&, ResolutionPreset preset) {
    return std::make_shared<FileCameraController>(imageFiles(paths_), frameInterval_, preset);
}
