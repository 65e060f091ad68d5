/*
 * Builds test pictures: a QR code drawn by ZXing into a white greyscale image, that image wrapped
 * as a GreyscaleCameraImage frame, and a picture saved as PNG.
 */
#include "support/code_pictures.h"

#include "platform/camera/greyscale_camera_image.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDir>

namespace test {

QImage pictureWithQrCode(const QString& text, QSize size, QPoint centre) {
    constexpr int scale = 4;
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    // Width and height 0 leave the matrix size to the writer; scaling happens below.
    const ZXing::BitMatrix matrix = writer.encode(text.toStdString(), 0, 0);
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(255);
    // The code is centred on `centre`. For example, a 25-module matrix at scale 4 spans 100
    // pixels, so centre x 160 gives left 110.
    const int left = centre.x() - matrix.width() * scale / 2;
    const int top = centre.y() - matrix.height() * scale / 2;
    for (int y = 0; y < matrix.height() * scale; ++y)
        for (int x = 0; x < matrix.width() * scale; ++x)
            if (matrix.get(x / scale, y / scale) && picture.valid(left + x, top + y))
                picture.scanLine(top + y)[left + x] = 0;
    return picture;
}

std::shared_ptr<const CameraImage> cameraImageOf(const QImage& picture) {
    return std::make_shared<GreyscaleCameraImage>(picture.convertToFormat(QImage::Format_Grayscale8));
}

QString savePicture(const QImage& picture, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // The save result is ignored; the path is returned either way.
    picture.save(path, "PNG");
    return path;
}

}  // namespace test
