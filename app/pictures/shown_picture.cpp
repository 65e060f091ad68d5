#include "pictures/shown_picture.h"

#include "pictures/bmp_layout.h"
#include "pictures/decode_reservation.h"
#include "pictures/end_watching_device.h"
#include "pictures/gif_completeness.h"
#include "pictures/jpeg_completeness.h"
#include "pictures/jpeg_frame.h"
#include "pictures/raster_picture_format.h"
#include "pictures/reduced_png_reader.h"
#include "pictures/webp_layout.h"

#include <QImageReader>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>

namespace {

// Any picture the budgets let through finds room once the decodes before it end.
static_assert(ShownPicture::pickedPhotoBudget <= DecodeReservation::sharedBytes);

// A JPEG's frame header follows its application segments (Exif data, colour profiles), which
// rarely take more than this.
constexpr qint64 headBytes = 512 * 1024;

QSize targetSize(QSize source, QSize shown, ShownPicture::Fit fit) {
    const QSize bound = shown.isValid() && !shown.isEmpty() ? shown : QSize(ShownPicture::maxEdge, ShownPicture::maxEdge);
    QSize target =
        source.scaled(bound, fit == ShownPicture::Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Never larger than the picture itself.
    if (target.width() > source.width() || target.height() > source.height())
        target = source;
    return target.expandedTo(QSize(1, 1));
}

qint64 pixels(QSize size) {
    return qint64(size.width()) * size.height();
}

// The memory that Qt's reader takes to decode the picture, an image of `source`, to `target`. Its
// JPEG decoder scales by 1/2, 1/4 or 1/8 while decoding, as far as the target allows, and then
// smoothly to the target; a JPEG whose scans come one after the other over the whole picture
// (progressive, or fewer components a scan than the frame holds) also keeps the coefficients of the
// whole picture. Every other kind is decoded whole, in pixels of 32 bits at most, and held in
// `wholeCopies` images at once: the picture, and the copy in 32-bit pixels it is scaled from
// (where its own pixels are other, as with an alpha channel) or that its reader hands out (a WebP
// given its colour profile).
qint64 qtDecodeBytes(const QByteArray& head, QSize source, QSize target, int wholeCopies) {
    const qint64 shown = pixels(target) * 4;
    if (JpegFrame::recognises(head)) {
        // Without a frame header, as much as a JPEG of its size kept whole.
        JpegFrame frame = JpegFrame::find(head).value_or(JpegFrame());
        frame.size = source;
        const int ratio = std::min(source.width() / target.width(), source.height() / target.height());
        const int scale = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
        const qint64 scaled = qint64((source.width() + scale - 1) / scale) * ((source.height() + scale - 1) / scale) * 4;
        return frame.wholeCoefficientBytes() + scaled + shown;
    }
    return wholeCopies * pixels(source) * 4 + shown;
}

// The kinds whose reader, given a picture that ends early, completes it on its own. A JPEG's
// scans are checked beforehand instead: its reader asks past the end of one that lacks only its
// closing marker, and not of one whose scan was cut short and closed again.
bool completedWhenEndingEarly(const QByteArray& format) {
    return format == "bmp" || format == "gif";
}

// The bytes of the picture on a device: where they end, whatever follows them, and for a GIF
// what its first picture lacks and the images its reader builds, found on the way.
struct PictureBytes {
    qint64 end = 0;
    QString gifMissing;
    GifCompleteness::Built gifBuilt;
};

// A WebP ends where its RIFF chunk does: Qt's reader takes its whole device into memory. A GIF's
// first picture, the one shown, ends with its data: Qt's reader looks through its whole device.
PictureBytes pictureBytes(const QByteArray& format, const QByteArray& head, QIODevice& device) {
    PictureBytes bytes{device.size(), {}, {}};
    if (format == "webp") {
        bytes.end = WebpLayout::fileEnd(head).value_or(bytes.end);
    } else if (format == "gif") {
        bytes.gifMissing = GifCompleteness::check(device, &bytes.end, &bytes.gifBuilt);
        bytes.end = std::min(bytes.end, device.size());
    }
    return bytes;
}

// What is missing from a picture whose reader would make it up without asking past its end.
QString missingData(const QByteArray& format, QIODevice& device, const PictureBytes& bytes, qint64 memoryBudget) {
    if (format == "gif")
        return bytes.gifMissing;
    if (format != "jpeg")
        return {};
    // From its start, on a view of its own: the picture's reader keeps its place on its view.
    EndWatchingDevice checked(device, bytes.end);
    return JpegCompleteness::check(checked, memoryBudget);
}

// What the kind's reader could not read as it should, told from the picture's first bytes: Qt's
// JPEG reader fails on samples of other than 8 bits only after logging libjpeg's complaint.
QString refusedFromHead(const QByteArray& format, const QByteArray& head) {
    if (format != "jpeg")
        return {};
    if (const std::optional<JpegFrame> frame = JpegFrame::find(head); frame && frame->precision != 8)
        return QStringLiteral("not a picture: a JPEG of %1-bit samples, which is not read").arg(frame->precision);
    return {};
}

// What the kind's reader holds beside the images of the picture. Qt's GIF reader keeps aside, in
// 32-bit pixels, the part of the screen that a picture to be restored after covers. Qt's WebP reader
// holds the file's bytes; libwebp decodes the alpha channel of a lossy picture into buffers of up
// to 7 bytes a pixel (the channel, the lossless stream it comes in in 32-bit pixels, and that
// stream's tables and rows), freed before the copy is made: counted as far as they pass the copy.
qint64 heldBesideImages(const QByteArray& format, qint64 fileBytes, const PictureBytes& bytes,
                        const std::optional<WebpLayout::Canvas>& canvas) {
    if (format == "gif")
        return pixels(bytes.gifBuilt.kept) * 4;
    if (format != "webp")
        return 0;
    if (!canvas)
        return fileBytes;
    const qint64 alphaBuffers = pixels(canvas->lossyAlpha) * 7;
    return fileBytes + std::max<qint64>(0, alphaBuffers - pixels(canvas->size) * 4);
}

QString tooManyBytes(qint64 bytes, qint64 budget) {
    return QStringLiteral("its %1 MB are more than the %2 MB a picture may take")
        .arg(bytes / (1024 * 1024))
        .arg(budget / (1024 * 1024));
}

QString overBudget(QSize source, qint64 bytes, qint64 budget) {
    return QStringLiteral("decoding %1 × %2 would take %3 MB, more than the %4 MB a picture may take")
        .arg(source.width())
        .arg(source.height())
        .arg(bytes / (1024 * 1024))
        .arg(budget / (1024 * 1024));
}

struct Reading {
    QSize shown;
    ShownPicture::Fit fit;
    qint64 budget;
    bool upright;
    QSize* source;
    // Where the shown size would pass the budget, the size read instead.
    QSize smaller = {};
    DecodeReservation::Precedence precedence = DecodeReservation::Precedence::shown;
};

// A size to decode a picture to and what decoding to it costs.
struct AffordableTarget {
    QSize size;
    qint64 bytes;
};

// The size to decode the picture to, given what decoding to a size costs: the shown size, or the
// smaller one where the shown would pass the budget. None, with the reason in `error`, where that
// would too.
std::optional<AffordableTarget> affordableTarget(QSize source, const Reading& reading,
                                                 const std::function<qint64(QSize)>& cost, QString* error) {
    QSize target = targetSize(source, reading.shown, reading.fit);
    qint64 bytes = cost(target);
    if (bytes > reading.budget && reading.smaller.isValid()) {
        target = targetSize(source, reading.smaller, reading.fit);
        bytes = cost(target);
    }
    if (bytes <= reading.budget)
        return AffordableTarget{target, bytes};
    if (error)
        *error = overBudget(source, bytes, reading.budget);
    return std::nullopt;
}

QImage decodeAs(QIODevice& device, const Reading& reading, QString* error) {
    constexpr qint64 maxSourcePixels = ShownPicture::maxSourcePixels;
    const qint64 memoryBudget = reading.budget;
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return QImage();
    };
    // Made before the readers, so that the room goes back only once their memory has.
    DecodeReservation reservation(reading.precedence);
    const QByteArray head = device.peek(headBytes);
    const auto tooManyPixels = [](QSize source) {
        return QStringLiteral("%1 × %2 is more than %3 pixels").arg(source.width()).arg(source.height()).arg(maxSourcePixels);
    };
    const std::optional<QByteArray> format = RasterPictureFormat::of(head);
    if (!format)
        return fail(RasterPictureFormat::refusal(head));
    if (const QString refused = refusedFromHead(*format, head); !refused.isEmpty())
        return fail(refused);
    const QString endsEarly = QStringLiteral("the picture ends early");
    // Every reader below is given no more than the picture's own bytes, and only when the budget
    // could hold them, before it reads any: a picture padded with a tail, or a file of gigabytes,
    // costs no more than the picture.
    const PictureBytes bytes = pictureBytes(*format, head, device);
    if (bytes.end > device.size())
        return fail(endsEarly);
    if (bytes.end > memoryBudget)
        return fail(tooManyBytes(bytes.end, memoryBudget));
    EndWatchingDevice watched(device, bytes.end);

    if (*format == "png") {
        ReducedPngReader png(watched);
        const QSize source = png.size();
        if (!source.isValid() || source.isEmpty())
            return fail(QStringLiteral("not a picture: ") + png.errorString());
        if (reading.source)
            *reading.source = source;
        if (pixels(source) > maxSourcePixels)
            return fail(tooManyPixels(source));
        const std::optional<AffordableTarget> target =
            affordableTarget(source, reading, [&](QSize decoded) { return png.workingBytes(decoded); }, error);
        if (!target)
            return {};
        reservation.reserve(target->bytes);
        QImage image = png.read(target->size);
        if (image.isNull())
            return fail(QStringLiteral("not a picture: ") + png.errorString());
        return image;
    }

    QImageReader reader(&watched);
    RasterPictureFormat::holdTo(reader, *format);
    // The size of the image the reader builds. A GIF's is its logical screen, however small its
    // picture; an extended WebP's its canvas. Both are taken from the bytes before the reader is
    // asked: a GIF's reader would look through the picture once more, and an animated WebP's makes
    // the image of its canvas as it tells the size.
    const std::optional<WebpLayout::Canvas> canvas = *format == "webp" ? WebpLayout::canvas(head) : std::nullopt;
    QSize source = *format == "gif" ? bytes.gifBuilt.canvas : canvas ? canvas->size : reader.size();
    // Qt's BMP reader gives the height of a picture stored top down as the file does: negative.
    if (*format == "bmp" && source.height() < 0)
        source.setHeight(-source.height());
    if (*format == "gif" && (!source.isValid() || source.isEmpty()))
        return fail(bytes.gifMissing.isEmpty() ? QStringLiteral("not a picture: a GIF that shows nothing")
                                               : bytes.gifMissing);
    if (!source.isValid() || source.isEmpty())
        return fail(QStringLiteral("not a picture: ") + reader.errorString());
    if (reading.source)
        *reading.source = source;
    if (pixels(source) > maxSourcePixels)
        return fail(tooManyPixels(source));
    const qint64 heldBytes = heldBesideImages(*format, watched.size(), bytes, canvas);
    // The reader keeps the canvas it composes an animated WebP's first frame on besides the two.
    const int wholeCopies = canvas && canvas->animated ? 3 : 2;
    const std::optional<AffordableTarget> target = affordableTarget(
        source, reading, [&](QSize decoded) { return qtDecodeBytes(head, source, decoded, wholeCopies) + heldBytes; },
        error);
    if (!target)
        return {};
    if (const std::optional<qint64> rowsEnd = *format == "bmp" ? BmpLayout::rowsEnd(head) : std::nullopt;
        rowsEnd && watched.size() < *rowsEnd)
        return fail(endsEarly);
    reservation.reserve(target->bytes);
    if (const QString missing = missingData(*format, device, bytes, memoryBudget); !missing.isEmpty())
        return fail(missing);
    reader.setScaledSize(target->size);
    reader.setAutoTransform(reading.upright);
    watched.forgetReads();
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("not a picture: ") + reader.errorString());
    if (watched.readPastEnd() && completedWhenEndingEarly(*format))
        return fail(endsEarly);
    return image;
}

}  // namespace

QImage ShownPicture::decode(QIODevice& device, QSize shown, Fit fit, QString* error) {
    return decodeAs(device, {shown, fit, memoryBudget, false, nullptr}, error);
}

QImage ShownPicture::decodePhoto(QIODevice& device, QSize shown, Fit fit, QString* error, QSize* source) {
    return decodeAs(device, {shown, fit, photoBudget, true, source}, error);
}

QImage ShownPicture::decodePicked(QIODevice& device, QSize shown, QString* error, QSize* source, QSize smaller) {
    static std::mutex pickedTurns;
    const std::lock_guard turn(pickedTurns);
    return decodeAs(device, {shown, Fit::inside, pickedPhotoBudget, true, source, smaller, DecodeReservation::Precedence::picked}, error);
}
