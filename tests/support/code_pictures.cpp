#include "support/code_pictures.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDir>
#include <QVideoFrameFormat>

#include <cstring>

namespace test {

QImage pictureWithQrCode(const QString& text, QSize size, QPoint centre) {
    constexpr int scale = 4;
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    const ZXing::BitMatrix matrix = writer.encode(text.toStdString(), 0, 0);
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(255);
    const int left = centre.x() - matrix.width() * scale / 2;
    const int top = centre.y() - matrix.height() * scale / 2;
    for (int y = 0; y < matrix.height() * scale; ++y)
        for (int x = 0; x < matrix.width() * scale; ++x)
            if (matrix.get(x / scale, y / scale) && picture.valid(left + x, top + y))
                picture.scanLine(top + y)[left + x] = 0;
    return picture;
}

QVideoFrame videoFrameOf(const QImage& picture) {
    const QImage greyscale = picture.convertToFormat(QImage::Format_Grayscale8);
    QVideoFrame frame(QVideoFrameFormat(greyscale.size(), QVideoFrameFormat::Format_Y8));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < greyscale.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), greyscale.constScanLine(y), greyscale.width());
    frame.unmap();
    return frame;
}

QString savePicture(const QImage& picture, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    picture.save(path, "PNG");
    return path;
}

}  // namespace test
