#include "support/hostile_pictures.h"

#include "support/encoded_picture.h"
#include "support/large_picture.h"
#include "support/named_files.h"
#include "support/scripted_jpeg.h"
#include "support/test_paths.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace test {

namespace {

const QByteArray closingMarker("\xFF\xD9", 2);

QImage drawing() {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

// A photo cut in half through its scan, its closing marker put back: libjpeg makes up the rest.
QByteArray cutPhoto() {
    QFile file(testdataDir() + QStringLiteral("/codes/datamatrix-4/dm-e-d-c-ultrakain.jpg"));
    const QByteArray photo = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const qsizetype scan = photo.indexOf("\xFF\xDA");
    return photo.left(scan + (photo.size() - scan) / 2) + closingMarker;
}

QByteArray progressiveWithoutItsLastScan() {
    const QByteArray progressive = jpeg({200, 150}, Qt::darkCyan, true);
    return progressive.left(progressive.lastIndexOf("\xFF\xDA")) + closingMarker;
}

// A GIF whose one sub-block of picture data (after its code size, at 30) keeps five bytes.
QByteArray gifOfFiveBytes() {
    const QByteArray whole = gif({40, 30}, Qt::darkCyan);
    return whole.left(30) + char(5) + whole.mid(31, 5) + QByteArray("\x00\x3B", 2);
}

// A JPEG whose frame header gives samples of 12 bits, which libjpeg as built here does not read.
QByteArray twelveBitJpeg() {
    QByteArray picture = jpeg({200, 150}, Qt::darkCyan);
    picture[picture.indexOf("\xFF\xC0") + 4] = char(12);
    return picture;
}

// A WebP whose RIFF header gives an end past the file's.
QByteArray webpLongerThanItsFile() {
    QByteArray picture = encoded(drawing(), "WEBP");
    qToLittleEndian<quint32>(quint32(picture.size()), picture.data() + 4);
    return picture;
}

}  // namespace

QList<HostilePicture> hostilePictures(const QString& pipePath) {
    return {
        {"nothing", {}},
        {"text", "not a picture at all"},
        {"an SVG naming a named pipe", svgNaming(pipePath)},
        {"an icon", encoded(drawing(), "ICO")},
        {"a PPM", encoded(drawing(), "PPM")},
        {"an XPM", encoded(drawing(), "XPM")},
        {"a photo cut through its scan, its closing marker put back", cutPhoto()},
        {"a progressive JPEG without its last scan", progressiveWithoutItsLastScan()},
        {"a GIF of five bytes of picture data", gifOfFiveBytes()},
        {"a GIF claiming 9000 × 9000", pictureHeader("GIF", {9000, 9000})},
        {"a JPEG of 8000 × 8000 in a scan a colour component, beyond a photo's memory",
         scriptedJpeg({8000, 8000}, {.fullColour = true, .scans = scanPerComponent(3)})},
        {"a JPEG of far more scans than encoders write", scriptedJpeg({64, 64}, {.scans = scanPerCoefficientBits(3)})},
        {"an arithmetic-coded JPEG", scriptedJpeg({200, 150}, {.arithmetic = true, .striped = true})},
        {"a JPEG of 12-bit samples", twelveBitJpeg()},
        {"a WebP whose header gives an end past the file's", webpLongerThanItsFile()},
        {"an animated WebP whose canvas of 5790 × 5790 holds a frame of 100 × 100",
         animatedWebp({5790, 5790}, {100, 100}, Qt::darkCyan)},
        {"a JPEG of 4000 × 4000 whose colour component's scan comes 197 times",
         withScanRepeated(scriptedJpeg({4000, 4000}, {.scans = scanPerComponent(3)}), 2, 197)},
        {"a grey JPEG of 2800 × 2800 in 190 scans of a coefficient's bits",
         scriptedJpeg({2800, 2800}, {.components = 1, .scans = scanPerCoefficientBits(1)})},
    };
}

}  // namespace test
