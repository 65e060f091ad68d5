#pragma once

// Printed lottery tickets drawn with the bundled font, and photo-like variants of them, for the
// recognition tests and benchmarks.
#include "domain/lottery/lottery_ticket.h"
#include "support/test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace test {

struct PrintedTicket {
    const char* name;
    QStringList lines;
    LotteryTicket expected;
};

inline QList<PrintedTicket> printedTickets() {
    using Row = LotteryTicketRow;
    return {
        {"megamillions",
         {"MEGA MILLIONS", "$2.00 TKT 0123-4567", "A. 05 12 23 45 67 MB 08", "B. 01 17 29 38 70 MB 11",
          "C. 03 04 30 55 61 MB 24", "SAT MAR09 24", "MEGAPLIER NO", "0413-2277-9054-88"},
         LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2024, 3, 9),
                       {Row({5, 12, 23, 45, 67}, 8), Row({1, 17, 29, 38, 70}, 11), Row({3, 4, 30, 55, 61}, 24)})},
        {"powerball",
         {"POWERBALL", "$4.00 TKT 7781-0032", "A. 15 22 31 44 59 PB 10", "B. 0719 2836 4102", "WED MAR 06 24",
          "POWER PLAY NO"},
         LotteryTicket(LotteryTicketType::powerball, DateTime::local(2024, 3, 6),
                       {Row({15, 22, 31, 44, 59}, 10), Row({7, 19, 28, 36, 41}, 2)})},
    };
}

inline QString ticketFontFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(test::sourceDir() + QStringLiteral("/assets/fonts/DejaVuSans.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// Black text on white paper, one line under the other, 1200 pixels wide.
inline QImage renderTicket(const PrintedTicket& ticket) {
    constexpr int margin = 80;
    constexpr int lineHeight = 90;
    QImage paper(1200, margin * 2 + lineHeight * static_cast<int>(ticket.lines.size()), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(ticketFontFamily());
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < ticket.lines.size(); ++i)
        painter.drawText(margin, margin + lineHeight * static_cast<int>(i + 1) - 30, ticket.lines[i]);
    return paper;
}

inline QImage rotated(const QImage& picture, double degrees) {
    QImage turned = picture.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    // The corners that the turn uncovers are paper too.
    QImage filled(turned.size(), QImage::Format_RGB32);
    filled.fill(Qt::white);
    QPainter(&filled).drawImage(0, 0, turned);
    return filled;
}

// Each pixel the mean grey of the pixels round it (itself included) within the picture. Read
// through the lines' memory: a call per pixel made it the slowest step of the recognition tests.
inline QImage boxBlurred(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    std::vector<int> grey(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            grey[static_cast<size_t>(y) * width + x] = qGray(line[x]);
    }
    QImage blurred(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        const int top = std::max(y - 1, 0);
        const int bottom = std::min(y + 1, height - 1);
        for (int x = 0; x < width; ++x) {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width - 1);
            int sum = 0;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column)
                    sum += grey[static_cast<size_t>(row) * width + column];
            }
            const int mean = sum / ((bottom - top + 1) * (right - left + 1));
            line[x] = qRgb(mean, mean, mean);
        }
    }
    return blurred;
}

inline QImage noisy(const QImage& picture, double sigma, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = std::clamp(static_cast<int>(qGray(line[x]) + noise(random)), 0, 255);
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return result;
}

inline QImage jpegRoundTrip(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes, "JPEG");
}

// The top edge drawn narrower than the bottom one by `fraction` of the width.
inline QImage tilted(const QImage& picture, double fraction) {
    const double w = picture.width();
    const double h = picture.height();
    const double inset = w * fraction / 2;
    QTransform transform;
    QTransform::quadToQuad(QPolygonF({{0, 0}, {w, 0}, {w, h}, {0, h}}),
                           QPolygonF({{inset, 0}, {w - inset, 0}, {w, h}, {0, h}}), transform);
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.drawImage(0, 0, picture);
    return result;
}

// Light falling off from full on the left to `darkest` of it on the right.
inline QImage unevenlyLit(const QImage& picture, double darkest) {
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    QLinearGradient light(0, 0, result.width(), 0);
    light.setColorAt(0, Qt::white);
    const int level = static_cast<int>(255 * darkest);
    light.setColorAt(1, QColor(level, level, level));
    painter.fillRect(result.rect(), light);
    return result;
}

inline QImage allAtOnce(const QImage& picture) {
    return jpegRoundTrip(noisy(unevenlyLit(tilted(boxBlurred(boxBlurred(rotated(picture, 3))), 0.04), 0.55), 25, 7), 30);
}

// The ticket in the middle of a 4000 × 3000 photo of a grey table, with noise.
inline QImage twelveMegapixels(const QImage& picture) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(150, 150, 150));
    const QImage large = picture.scaledToHeight(2600, Qt::SmoothTransformation);
    QPainter(&photo).drawImage((photo.width() - large.width()) / 2, 200, large);
    return noisy(photo, 12, 11);
}

// A JPEG whose pixels lie turned a quarter to the left, with the EXIF orientation (6) that turns
// them upright.
inline QByteArray jpegWithQuarterTurnOrientation(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.transformed(QTransform().rotate(-90)).save(&buffer, "JPEG", 90);
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                            QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

struct PictureVariant {
    const char* name;
    // Writes the variant of the clean picture to the path (its extension chosen by the variant).
    std::function<void(const QImage&, const QString&)> write;
    const char* extension;
};

inline void savePng(const QImage& picture, const QString& path) { picture.save(path, "PNG"); }

inline QList<PictureVariant> pictureVariants() {
    return {
        {"clean", [](const QImage& p, const QString& path) { savePng(p, path); }, "png"},
        {"rotated +3", [](const QImage& p, const QString& path) { savePng(rotated(p, 3), path); }, "png"},
        {"rotated -3", [](const QImage& p, const QString& path) { savePng(rotated(p, -3), path); }, "png"},
        {"rotated 6", [](const QImage& p, const QString& path) { savePng(rotated(p, 6), path); }, "png"},
        {"box-blurred twice", [](const QImage& p, const QString& path) { savePng(boxBlurred(boxBlurred(p)), path); }, "png"},
        {"noise 25", [](const QImage& p, const QString& path) { savePng(noisy(p, 25, 5), path); }, "png"},
        {"jpeg 30", [](const QImage& p, const QString& path) { p.save(path, "JPEG", 30); }, "jpg"},
        {"tilt 4%", [](const QImage& p, const QString& path) { savePng(tilted(p, 0.04), path); }, "png"},
        {"light to 55%", [](const QImage& p, const QString& path) { savePng(unevenlyLit(p, 0.55), path); }, "png"},
        {"all at once", [](const QImage& p, const QString& path) { savePng(allAtOnce(p), path); }, "png"},
        {"12 megapixels", [](const QImage& p, const QString& path) { twelveMegapixels(p).save(path, "JPEG", 92); }, "jpg"},
        {"exif 90", [](const QImage& p, const QString& path) {
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.write(jpegWithQuarterTurnOrientation(p));
         }, "jpg"},
    };
}

// How many of the expected numbers and special balls a ticket read gives right, and how many it
// gives wrong. Each row read is held against the expected row it agrees with most (a row not read
// does not shift the others); numbers not read count as neither, rows read beyond those expected
// as wrong.
struct NumbersRead {
    int right = 0;
    int wrong = 0;
};

inline int agreeing(const LotteryTicketRow& want, const LotteryTicketRow& got) {
    int same = got.complementary() && got.complementary() == want.complementary() ? 1 : 0;
    for (qsizetype j = 0; j < got.numbers().size(); ++j)
        same += got.numbers()[j] && got.numbers()[j] == want.numbers().value(j) ? 1 : 0;
    return same;
}

inline NumbersRead compareNumbers(const LotteryTicket& expected, const std::optional<LotteryTicket>& read) {
    NumbersRead count;
    if (!read)
        return count;
    QList<LotteryTicketRow> unmatched = expected.rows();
    for (const LotteryTicketRow& got : read->rows()) {
        LotteryTicketRow want;
        if (!unmatched.isEmpty()) {
            const auto best = std::max_element(unmatched.begin(), unmatched.end(), [&got](const auto& a, const auto& b) {
                return agreeing(a, got) < agreeing(b, got);
            });
            want = *best;
            unmatched.erase(best);
        }
        const int present = got.presentNumberCount() + (got.complementary() ? 1 : 0);
        const int same = agreeing(want, got);
        count.right += same;
        count.wrong += present - same;
    }
    return count;
}

}  // namespace test
