// Readers of codes over every sample picture under the damage a camera does: blur, sensor noise,
// strong JPEG compression, small rotations and perspective, something over part of the code, a
// picture scaled down, and all of these a little at once; then the damage of real photos: a steep
// slant, a curved surface, motion blur, a frame 240 pixels on the long side, glare, JPEG at quality
// 30, and all of these at once. The pictures also hold a structured-append set, each symbol
// showing its part of one text, and pictures of things that are not codes; and retail codes drawn
// here as photos show them, small on a printed box or curved around a can, where readers can take
// bars of about 2 pixels per module for another valid number; the boxes also as print and optics
// show them: a halftone screen of the ink, board under it, a lens's disc blur, ink spreading into
// the board, and all of these at once. Undamaged, the samples come with EAN-13 book covers drawn
// small and a little out of focus. For each reader and damage: how many
// pictures it reads right, how many it misreads (another text or symbology, or a code where there
// is none) and on how many it reads nothing; after the table, the totals and each misread of the
// app's detector. A misread retail code shows another product, which is worse than no read. The
// damage is drawn from fixed seeds: every run sees the same pictures.
#include "domain/codes/barcode_check_digits.h"
#include "infrastructure/scanner/code_detector.h"
#include "infrastructure/scanner/retail_bars_check.h"
#include "support/code_samples.h"
#include "support/printed_retail_code.h"
#include "support/test_paths.h"
#include "support/warped_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Reader = std::function<std::optional<ReadCodeResponse>(const LuminanceImage&)>;

// What a correct reader gives for a picture: its text and symbology, for a symbol of a
// structured-append set any part of the set's text as a QR code, and nothing where no code is.
struct Expectation {
    enum class Kind { Exact, PartOfText, NoCode };
    Kind kind = Kind::NoCode;
    QString text;
    CodeSymbologies symbology = CodeSymbologies::UNKNOWN;

    bool isMetBy(const ReadCodeResponse& hit) const {
        switch (kind) {
        case Kind::Exact:
            return hit.text() == text && hit.symbology() == symbology;
        case Kind::PartOfText:
            return !hit.text().isEmpty() && text.contains(hit.text()) && hit.symbology() == symbology;
        case Kind::NoCode:
            return false;
        }
        return false;
    }
};

struct Picture {
    QString name;
    QImage greyscale;
    Expectation expected;
};

QImage greyscaleOf(const QString& path) { return QImage(path).convertToFormat(QImage::Format_Grayscale8); }

QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The shared samples, then the structured-append set and the pictures without a code.
std::vector<Picture> loadPictures() {
    std::vector<Picture> pictures;
    for (const test::CodeSample& sample : test::codeSamples())
        pictures.push_back({sample.folder + QLatin1Char('/') + QFileInfo(sample.imagePath).fileName(),
                            greyscaleOf(sample.imagePath),
                            {Expectation::Kind::Exact, sample.expectedText, sample.symbology}});
    const QDir extra(test::sourceDir() + QStringLiteral("/bench/data/extra-codes"));
    const QDir structuredAppend(extra.filePath(QStringLiteral("qrcode-7")));
    const QString setText = textOf(structuredAppend.filePath(QStringLiteral("01.txt")));
    for (const QString& name : structuredAppend.entryList({QStringLiteral("01-*.png")}, QDir::Files, QDir::Name))
        pictures.push_back({QStringLiteral("qrcode-7/") + name, greyscaleOf(structuredAppend.filePath(name)),
                            {Expectation::Kind::PartOfText, setText, CodeSymbologies::QR_CODE}});
    const QDir withoutCode(extra.filePath(QStringLiteral("falsepositives-2")));
    for (const QString& name : withoutCode.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        pictures.push_back({QStringLiteral("falsepositives-2/") + name, greyscaleOf(withoutCode.filePath(name)), {}});
    return pictures;
}

const std::vector<Picture>& samplePictures() {
    static const std::vector<Picture> loaded = loadPictures();
    return loaded;
}

// Most samples are about 300 pixels on the long side; a larger one gets proportionally more
// blur, so that the damage is alike per module.
double pixelScale(const QImage& picture) {
    return std::max(1.0, std::max(picture.width(), picture.height()) / 320.0);
}

QImage blurred(const QImage& picture, double sigma) {
    const int radius = int(std::ceil(3 * sigma));
    std::vector<double> kernel(std::size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[std::size_t(i + radius)] = std::exp(-double(i * i) / (2 * sigma * sigma));
    for (double& weight : kernel)
        weight /= sum;
    const int width = picture.width();
    const int height = picture.height();
    std::vector<double> rows(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            double value = 0;
            for (int i = -radius; i <= radius; ++i)
                value += kernel[std::size_t(i + radius)] * line[std::clamp(x + i, 0, width - 1)];
            rows[std::size_t(y) * width + x] = value;
        }
    }
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            double value = 0;
            for (int i = -radius; i <= radius; ++i)
                value += kernel[std::size_t(i + radius)] *
                         rows[std::size_t(std::clamp(y + i, 0, height - 1)) * width + x];
            line[x] = uchar(std::lround(std::clamp(value, 0.0, 255.0)));
        }
    }
    return result;
}

QImage noisy(const QImage& picture, double sigma, QRandomGenerator& random) {
    QImage result = picture.copy();
    for (int y = 0; y < result.height(); ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            const double radius = std::sqrt(-2 * std::log(1 - random.generateDouble()));
            const double gaussian = radius * std::cos(2 * std::numbers::pi * random.generateDouble());
            line[x] = uchar(std::clamp(std::lround(line[x] + sigma * gaussian), 0L, 255L));
        }
    }
    return result;
}

QImage jpegCompressed(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_Grayscale8);
}

QImage scaledDown(const QImage& picture, double factor) {
    return picture.scaled(std::max(1, int(picture.width() * factor)), std::max(1, int(picture.height() * factor)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Turned by 3 to 8 degrees either way about the middle.
QImage rotated(const QImage& picture, QRandomGenerator& random) {
    const double size = 3 + 5 * random.generateDouble();
    const double degrees = random.bounded(2) ? size : -size;
    const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
    return test::warpedPicture(
        picture, QTransform().translate(middle.x(), middle.y()).rotate(degrees).translate(-middle.x(), -middle.y()));
}

// Seen at a slant: each corner moves inwards by up to a tenth of the picture.
QImage inPerspective(const QImage& picture, QRandomGenerator& random) {
    const double width = picture.width();
    const double height = picture.height();
    const auto inwards = [&random](double side) { return side * 0.1 * random.generateDouble(); };
    const QPolygonF from({{0, 0}, {width, 0}, {width, height}, {0, height}});
    const QPolygonF to({{inwards(width), inwards(height)},
                        {width - inwards(width), inwards(height)},
                        {width - inwards(width), height - inwards(height)},
                        {inwards(width), height - inwards(height)}});
    QTransform transform;
    QTransform::quadToQuad(from, to, transform);
    return test::warpedPicture(picture, transform);
}

// A block over part of the middle, as a finger, a fold or a price sticker: an eighth to a fifth
// of the width and half to three quarters of the height, dark, grey or light.
QImage occluded(const QImage& picture, QRandomGenerator& random) {
    const int width = std::max(1, int(picture.width() * (0.125 + 0.075 * random.generateDouble())));
    const int height = std::max(1, int(picture.height() * (0.5 + 0.25 * random.generateDouble())));
    const int left = int(picture.width() * 0.2) + random.bounded(std::max(1, int(picture.width() * 0.6) - width));
    const int top = random.bounded(std::max(1, picture.height() - height));
    const int greys[] = {30, 128, 230};
    QImage result = picture.copy();
    const uchar grey = uchar(greys[random.bounded(3)]);
    for (int y = top; y < std::min(top + height, result.height()); ++y)
        std::fill_n(result.scanLine(y) + left, std::min(width, result.width() - left), grey);
    return result;
}

// Seen at a steep slant: the far side, left or right, shrinks, each of its corners moving in by a
// tenth to a quarter of the height and by a third of that sideways.
QImage steeplySlanted(const QImage& picture, QRandomGenerator& random) {
    const double width = picture.width();
    const double height = picture.height();
    const auto inwards = [&random](double side) { return side * (0.1 + 0.15 * random.generateDouble()); };
    const QPolygonF from({{0, 0}, {width, 0}, {width, height}, {0, height}});
    const bool leftFar = random.bounded(2);
    const QPolygonF to({{leftFar ? inwards(width) * 0.3 : 0, leftFar ? inwards(height) : 0},
                        {leftFar ? width : width - inwards(width) * 0.3, leftFar ? 0 : inwards(height)},
                        {leftFar ? width : width - inwards(width) * 0.3, leftFar ? height : height - inwards(height)},
                        {leftFar ? inwards(width) * 0.3 : 0, leftFar ? height - inwards(height) : height}});
    QTransform transform;
    QTransform::quadToQuad(from, to, transform);
    return test::warpedPicture(picture, transform);
}

// Printed on a can or a bottle: the picture wraps around a cylinder seen from the front, so its
// sides are squeezed and darker, as the surface turns away from the light.
QImage onACurvedSurface(const QImage& picture, QRandomGenerator& random) {
    const int width = picture.width();
    const int height = picture.height();
    // How much of the cylinder's half turn the picture covers: 60 to 120 degrees.
    const double halfAngle = (30 + 30 * random.generateDouble()) * std::numbers::pi / 180;
    const double radius = (width / 2.0) / std::sin(halfAngle);
    const double arcHalf = radius * halfAngle;
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int x = 0; x < width; ++x) {
        const double offset = std::clamp((x + 0.5 - width / 2.0) / radius, -1.0, 1.0);
        const double angle = std::asin(offset);
        const double source = (radius * angle + arcHalf) / (2 * arcHalf) * width;
        const int left = std::clamp(int(std::floor(source - 0.5)), 0, width - 1);
        const int right = std::min(left + 1, width - 1);
        const double share = std::clamp(source - 0.5 - left, 0.0, 1.0);
        const double shade = 0.55 + 0.45 * std::cos(angle);
        for (int y = 0; y < height; ++y) {
            const uchar* line = picture.constScanLine(y);
            const double value = (1 - share) * line[left] + share * line[right];
            result.scanLine(y)[x] = uchar(std::lround(std::clamp(value * shade, 0.0, 255.0)));
        }
    }
    return result;
}

// A hand that moves while the shutter is open: the picture smeared along one direction over
// 4 to 8 pixels per 320.
QImage motionBlurred(const QImage& picture, QRandomGenerator& random) {
    const double length = (4 + 4 * random.generateDouble()) * pixelScale(picture);
    const double angle = random.generateDouble() * std::numbers::pi;
    const int steps = std::max(2, int(std::ceil(length)));
    const int width = picture.width();
    const int height = picture.height();
    std::vector<int> sums(std::size_t(width) * height, 0);
    for (int step = 0; step < steps; ++step) {
        const double along = length * (double(step) / (steps - 1) - 0.5);
        const int dx = int(std::lround(along * std::cos(angle)));
        const int dy = int(std::lround(along * std::sin(angle)));
        for (int y = 0; y < height; ++y) {
            const uchar* line = picture.constScanLine(std::clamp(y + dy, 0, height - 1));
            for (int x = 0; x < width; ++x)
                sums[std::size_t(y) * width + x] += line[std::clamp(x + dx, 0, width - 1)];
        }
    }
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.scanLine(y)[x] = uchar(sums[std::size_t(y) * width + x] / steps);
    return result;
}

// A cheap camera's frame: 240 pixels on the long side.
QImage lowResolution(const QImage& picture) {
    const double factor = 240.0 / std::max(picture.width(), picture.height());
    return factor < 1 ? scaledDown(picture, factor) : picture;
}

// A lamp reflected in glossy print: a bright spot a third to a half of the width across, washing
// out what lies under it.
QImage withGlare(const QImage& picture, QRandomGenerator& random) {
    const double spot = std::max(picture.width(), picture.height()) * (0.33 + 0.17 * random.generateDouble()) / 2;
    const double middleX = picture.width() * (0.25 + 0.5 * random.generateDouble());
    const double middleY = picture.height() * (0.25 + 0.5 * random.generateDouble());
    QImage result = picture.copy();
    for (int y = 0; y < result.height(); ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            const double distance = std::hypot(x - middleX, y - middleY) / spot;
            const double light = 230 * std::exp(-distance * distance * 1.5);
            line[x] = uchar(std::lround(std::min(255.0, line[x] + light)));
        }
    }
    return result;
}

// The retail numbers of the samples of a symbology, and twelve times as many more drawn at random.
std::vector<ReadCodeResponse> retailNumbers(CodeSymbologies symbology) {
    std::vector<ReadCodeResponse> numbers;
    for (const test::CodeSample& sample : test::codeSamples()) {
        const bool known = std::any_of(numbers.begin(), numbers.end(), [&sample](const ReadCodeResponse& number) {
            return number.text() == sample.expectedText;
        });
        if (sample.symbology == symbology && !known)
            numbers.emplace_back(sample.expectedText, symbology);
    }
    const std::size_t samples = numbers.size();
    const qsizetype digitsBeforeCheck = numbers.front().text().size() - 1;
    QRandomGenerator random(quint32(symbology) + 7);
    for (std::size_t i = 0; i < 12 * samples; ++i) {
        // A UPC-E number starts with its number system, 0 or 1; an EAN-13 number starting with 0
        // is a UPC-A number.
        QString digits(QChar(symbology == CodeSymbologies::UPCE ? u'0' + random.bounded(2) : u'1' + random.bounded(9)));
        while (digits.size() < digitsBeforeCheck)
            digits.append(QChar(u'0' + random.bounded(10)));
        numbers.emplace_back(BarcodeCheckDigits::addChecksumToCode(digits, symbology == CodeSymbologies::EAN_13,
                                                                   symbology == CodeSymbologies::UPCE),
                             symbology);
    }
    return numbers;
}

// What a phone's camera makes of a sharp picture: its lens blurs a little, its sensor adds noise and
// the photo is stored as a JPEG of middling quality.
QImage asPhotographed(const QImage& picture, QRandomGenerator& random) {
    const QImage seen = noisy(blurred(picture, 0.3 + 0.5 * random.generateDouble()), 3, random);
    return jpegCompressed(seen, 60 + random.bounded(31));
}

Picture drawnPicture(const ReadCodeResponse& number, const QString& name, const QImage& greyscale) {
    return {QStringLiteral("drawn/%1-%2").arg(number.text(), name), greyscale,
            {Expectation::Kind::Exact, number.text(), number.symbology()}};
}

// Gaussian noise of unit deviation blurred by `sigma` pixels and scaled back to unit deviation: a
// field that changes over a few pixels.
std::vector<double> smoothNoise(int width, int height, double sigma, QRandomGenerator& random) {
    std::vector<double> field(std::size_t(width) * height);
    for (double& value : field) {
        const double radius = std::sqrt(-2 * std::log(1 - random.generateDouble()));
        value = radius * std::cos(2 * std::numbers::pi * random.generateDouble());
    }
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> kernel(std::size_t(2 * reach + 1));
    for (int i = -reach; i <= reach; ++i)
        kernel[std::size_t(i + reach)] = std::exp(-double(i * i) / (2 * sigma * sigma));
    const auto pass = [&](int steps, int count, int stride, int step) {
        std::vector<double> result(field.size(), 0.0);
        for (int line = 0; line < count; ++line)
            for (int i = 0; i < steps; ++i) {
                double value = 0;
                for (int k = -reach; k <= reach; ++k)
                    value += kernel[std::size_t(k + reach)] *
                             field[std::size_t(line) * stride + std::size_t(std::clamp(i + k, 0, steps - 1)) * step];
                result[std::size_t(line) * stride + std::size_t(i) * step] = value;
            }
        field = result;
    };
    pass(width, height, width, 1);
    pass(height, width, 1, width);
    double sumSquares = 0;
    for (const double value : field)
        sumSquares += value * value;
    const double deviation = std::sqrt(sumSquares / double(field.size()));
    for (double& value : field)
        value /= deviation;
    return field;
}

// Board under the ink: its fibres and its mottling lighten and darken the print by a few percent,
// from pixel to pixel and over a few pixels.
QImage onBoard(const QImage& picture, QRandomGenerator& random) {
    const int width = picture.width();
    const int height = picture.height();
    const double fibres = 0.03 + 0.05 * random.generateDouble();
    const double mottling = 0.02 + 0.04 * random.generateDouble();
    const std::vector<double> fine = smoothNoise(width, height, 0.7, random);
    const std::vector<double> coarse = smoothNoise(width, height, 4, random);
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * width + x;
            const double shade = 1 + fibres * fine[i] + mottling * coarse[i];
            result.scanLine(y)[x] = uchar(std::lround(std::clamp(picture.constScanLine(y)[x] * shade, 0.0, 255.0)));
        }
    return result;
}

// A lens out of focus spreads each point over a disc of `radius` pixels, not a Gaussian: the
// edges of bars ring less and fade more evenly.
QImage discBlurred(const QImage& picture, double radius) {
    const int reach = int(std::ceil(radius));
    constexpr int samples = 8;
    std::vector<double> kernel(std::size_t(2 * reach + 1) * (2 * reach + 1), 0.0);
    double sum = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            int inside = 0;
            for (int i = 0; i < samples * samples; ++i) {
                const double x = dx - 0.5 + (i % samples + 0.5) / samples;
                const double y = dy - 0.5 + (i / samples + 0.5) / samples;
                inside += x * x + y * y <= radius * radius ? 1 : 0;
            }
            sum += kernel[std::size_t(dy + reach) * (2 * reach + 1) + std::size_t(dx + reach)] = inside;
        }
    const int width = picture.width();
    const int height = picture.height();
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double value = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                const uchar* line = picture.constScanLine(std::clamp(y + dy, 0, height - 1));
                for (int dx = -reach; dx <= reach; ++dx)
                    value += kernel[std::size_t(dy + reach) * (2 * reach + 1) + std::size_t(dx + reach)] *
                             line[std::clamp(x + dx, 0, width - 1)];
            }
            result.scanLine(y)[x] = uchar(std::lround(value / sum));
        }
    return result;
}

// What print and optics add to a code on a box, each drawn from its own seed: a halftone screen of
// the ink, board under it, a lens's disc blur, ink spreading into the board, or all of these.
enum class PrintDamage { None, Halftone, Board, DiscBlur, InkSpread, All };

// Retail codes on printed boxes, in a frame of 480 × 320: 1.5 to 2.5 pixels per module, level or
// seen a little from one side and turned by up to 4 degrees. A damage of print shows every sixth
// number, as drawing and reading them all would take long.
std::vector<Picture> printedOnBoxes(PrintDamage damage) {
    std::vector<Picture> pictures;
    QRandomGenerator random(21);
    QRandomGenerator press(31 + quint32(damage));
    const auto has = [damage](PrintDamage flaw) { return damage == flaw || damage == PrintDamage::All; };
    for (const CodeSymbologies symbology :
         {CodeSymbologies::UPCA, CodeSymbologies::EAN_13, CodeSymbologies::EAN_8, CodeSymbologies::UPCE})
        for (std::size_t index = 0; const ReadCodeResponse& number : retailNumbers(symbology)) {
            if (damage != PrintDamage::None && index++ % 6 != 0)
                continue;
            const Bars modules = *retailBars(number);
            for (const double pixelsPerModule : {1.5, 1.75, 2.0, 2.25, 2.5})
                for (const bool level : {true, false}) {
                    const double width = modules.size() * pixelsPerModule;
                    const double height = width * 0.6;
                    const QPointF middle(240 + random.bounded(60) - 30, 160 + random.bounded(40) - 20);
                    const double near = level ? 0 : height * (0.04 + 0.06 * random.generateDouble());
                    const double degrees = level ? 0 : 4 * (2 * random.generateDouble() - 1);
                    // The code's plane in modules and bar heights, placed around the middle.
                    const double length = double(modules.size());
                    const QPolygonF plane({{0, 0}, {length, 0}, {length, 1}, {0, 1}});
                    const QPolygonF seen({{-width / 2, -height / 2 + near},
                                          {width / 2, -height / 2},
                                          {width / 2, height / 2},
                                          {-width / 2, height / 2 - near}});
                    QTransform placing;
                    QTransform::quadToQuad(plane, seen, placing);
                    placing *= QTransform().translate(middle.x(), middle.y()).rotate(degrees);
                    const QTransform back = placing.inverted();
                    const int ground = 140 + random.bounded(50);
                    // A screen of 0.35 to 0.6 modules covering 70 to 95 percent; ink spreading
                    // by 0.05 to 0.2 modules on each side.
                    test::PrintFlaws flaws;
                    if (has(PrintDamage::Halftone)) {
                        flaws.dotPeriod = pixelsPerModule * (0.35 + 0.25 * press.generateDouble());
                        flaws.dotCoverage = 0.7 + 0.25 * press.generateDouble();
                    }
                    if (has(PrintDamage::InkSpread))
                        flaws.inkSpread = 0.05 + 0.15 * press.generateDouble();
                    QImage picture = test::printedRetailCode(
                        {480, 320}, modules, ground, [&back](QPointF point) { return std::optional(back.map(point)); },
                        0, flaws);
                    if (has(PrintDamage::Board))
                        picture = onBoard(picture, press);
                    if (has(PrintDamage::DiscBlur))
                        picture = discBlurred(picture, 0.6 + 0.8 * press.generateDouble());
                    pictures.push_back(drawnPicture(
                        number, QStringLiteral("%1ppm-%2").arg(pixelsPerModule).arg(level ? "level" : "slanted"),
                        asPhotographed(picture, random)));
                }
        }
    return pictures;
}

template <PrintDamage damage>
const std::vector<Picture>& printedBoxes() {
    static const std::vector<Picture> drawn = printedOnBoxes(damage);
    return drawn;
}

// Small UPC-E labels on cans, in a frame of 240 × 240: the label wraps around a cylinder seen from
// the front, 1.5 to 2.5 pixels per module in the middle, squeezed and darker towards the sides.
const std::vector<Picture>& curvedLabels() {
    static const std::vector<Picture> drawn = [] {
        std::vector<Picture> pictures;
        QRandomGenerator random(22);
        for (const ReadCodeResponse& number : retailNumbers(CodeSymbologies::UPCE)) {
            const Bars modules = *retailBars(number);
            for (const double pixelsPerModule : {1.5, 1.75, 2.0, 2.25, 2.5})
                for (int variant = 0; variant < 10; ++variant) {
                    const double width = modules.size() * pixelsPerModule;
                    // The code covers 60 to 120 degrees of the can.
                    const double halfAngle = (30 + 30 * random.generateDouble()) * std::numbers::pi / 180;
                    const double radius = (width / 2) / halfAngle;
                    // The can stands turned by up to 6 degrees.
                    const double tilt = (2 * random.generateDouble() - 1) * 6;
                    const double middleX = 120 + random.bounded(30) - 15;
                    const double shift = (random.generateDouble() - 0.5) * width * 0.3;
                    const double top = 120 - width * 0.3 + random.bounded(20) - 10;
                    const QTransform upright =
                        QTransform().translate(middleX, 120).rotate(-tilt).translate(-middleX, -120);
                    const auto onTheCan = [&](QPointF seen) -> std::optional<QPointF> {
                        const QPointF point = upright.map(seen);
                        const double offset = (point.x() - middleX) / radius;
                        if (std::abs(offset) >= 1)
                            return std::nullopt;
                        const double arc = radius * std::asin(offset) - shift;
                        return QPointF(arc / pixelsPerModule + modules.size() / 2.0, (point.y() - top) / (width * 0.6));
                    };
                    QImage picture = test::printedRetailCode({240, 240}, modules, 90 + random.bounded(60), onTheCan);
                    for (int x = 0; x < picture.width(); ++x) {
                        const double offset = std::clamp((x + 0.5 - middleX) / radius, -1.0, 1.0);
                        const double shade = 0.55 + 0.45 * std::cos(std::asin(offset));
                        for (int y = 0; y < picture.height(); ++y)
                            picture.scanLine(y)[x] = uchar(std::lround(picture.scanLine(y)[x] * shade));
                    }
                    const QString name = QStringLiteral("%1ppm-%2").arg(pixelsPerModule).arg(variant);
                    pictures.push_back(drawnPicture(number, name, asPhotographed(picture, random)));
                }
        }
        return pictures;
    }();
    return drawn;
}

// EAN-13 numbers of books (978 or 979 first) on covers, in a frame of 480 × 320: 1.8 to 2.2 pixels
// per module, level or turned by up to 3 degrees, a little out of focus.
const std::vector<Picture>& bookCovers() {
    static const std::vector<Picture> drawn = [] {
        std::vector<Picture> pictures;
        QRandomGenerator random(23);
        for (int cover = 0; cover < 400; ++cover) {
            QString digits = random.bounded(4) == 0 ? QStringLiteral("979") : QStringLiteral("978");
            while (digits.size() < 12)
                digits.append(QChar(u'0' + random.bounded(10)));
            const ReadCodeResponse number(BarcodeCheckDigits::addChecksumToCode(digits, true, false),
                                          CodeSymbologies::EAN_13);
            const Bars modules = *retailBars(number);
            const double pixelsPerModule = 1.8 + 0.4 * random.generateDouble();
            const double width = double(modules.size()) * pixelsPerModule;
            const double degrees = cover % 2 == 0 ? 0 : 3 * (2 * random.generateDouble() - 1);
            const QPointF middle(240 + random.bounded(60) - 30, 160 + random.bounded(40) - 20);
            const QTransform back = QTransform()
                                        .translate(middle.x(), middle.y())
                                        .rotate(degrees)
                                        .translate(-width / 2, -width * 0.3)
                                        .scale(pixelsPerModule, width * 0.6)
                                        .inverted();
            const QImage picture = test::printedRetailCode(
                {480, 320}, modules, 40 + random.bounded(180),
                [&back](QPointF point) { return std::optional(back.map(point)); });
            const QImage soft = blurred(picture, 0.6 + 0.3 * random.generateDouble());
            pictures.push_back(drawnPicture(number, QStringLiteral("%1ppm-cover").arg(pixelsPerModule, 0, 'f', 2),
                                            asPhotographed(soft, random)));
        }
        return pictures;
    }();
    return drawn;
}

// The samples, and book covers as a phone shows them.
const std::vector<Picture>& cleanPictures() {
    static const std::vector<Picture> all = [] {
        std::vector<Picture> pictures = samplePictures();
        pictures.insert(pictures.end(), bookCovers().begin(), bookCovers().end());
        return pictures;
    }();
    return all;
}

QImage undamaged(const QImage& picture, QRandomGenerator&) { return picture; }

struct Damage {
    const char* name;
    std::function<QImage(const QImage&, QRandomGenerator&)> apply;
    // The pictures damaged: the samples, with or without book covers, or retail codes drawn as real
    // photos show them.
    const std::vector<Picture>& (*pictures)() = samplePictures;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"clean", undamaged, cleanPictures},
        {"blur_1", [](const QImage& picture, QRandomGenerator&) { return blurred(picture, pixelScale(picture)); }},
        {"blur_2",
         [](const QImage& picture, QRandomGenerator&) { return blurred(picture, 2.0 * pixelScale(picture)); }},
        {"noise", [](const QImage& picture, QRandomGenerator& random) { return noisy(picture, 18, random); }},
        {"jpeg_10", [](const QImage& picture, QRandomGenerator&) { return jpegCompressed(picture, 10); }},
        {"rotation", [](const QImage& picture, QRandomGenerator& random) { return rotated(picture, random); }},
        {"perspective", [](const QImage& picture, QRandomGenerator& random) { return inPerspective(picture, random); }},
        {"occlusion", [](const QImage& picture, QRandomGenerator& random) { return occluded(picture, random); }},
        {"scale_50", [](const QImage& picture, QRandomGenerator&) { return scaledDown(picture, 0.5); }},
        {"scale_33", [](const QImage& picture, QRandomGenerator&) { return scaledDown(picture, 0.33); }},
        {"camera",
         [](const QImage& picture, QRandomGenerator& random) {
             const QImage smaller = scaledDown(rotated(picture, random), 0.7);
             return jpegCompressed(noisy(blurred(smaller, 0.8 * pixelScale(smaller)), 8, random), 30);
         }},
        {"jpeg_30", [](const QImage& picture, QRandomGenerator&) { return jpegCompressed(picture, 30); }},
        {"steep_slant",
         [](const QImage& picture, QRandomGenerator& random) { return steeplySlanted(picture, random); }},
        {"curved", [](const QImage& picture, QRandomGenerator& random) { return onACurvedSurface(picture, random); }},
        {"motion_blur", [](const QImage& picture, QRandomGenerator& random) { return motionBlurred(picture, random); }},
        {"low_res_240", [](const QImage& picture, QRandomGenerator&) { return lowResolution(picture); }},
        {"glare", [](const QImage& picture, QRandomGenerator& random) { return withGlare(picture, random); }},
        {"photo",
         [](const QImage& picture, QRandomGenerator& random) {
             const QImage seen = onACurvedSurface(steeplySlanted(picture, random), random);
             return jpegCompressed(lowResolution(motionBlurred(withGlare(seen, random), random)), 30);
         }},
        {"small_print", undamaged, printedBoxes<PrintDamage::None>},
        {"halftone", undamaged, printedBoxes<PrintDamage::Halftone>},
        {"board", undamaged, printedBoxes<PrintDamage::Board>},
        {"disc_blur", undamaged, printedBoxes<PrintDamage::DiscBlur>},
        {"ink_spread", undamaged, printedBoxes<PrintDamage::InkSpread>},
        {"print", undamaged, printedBoxes<PrintDamage::All>},
        {"curved_label", undamaged, curvedLabels},
    };
    return all;
}

struct Counts {
    int pictures = 0;
    int right = 0;
    int misreads = 0;
    int none = 0;
};

struct Misread {
    QString picture;
    QString damage;
    ReadCodeResponse hit;
};

// Totals per reader in the order run, and the misreads of the app's detector.
QMap<QString, Counts>& totals() {
    static QMap<QString, Counts> byReader;
    return byReader;
}
QList<QString>& readerOrder() {
    static QList<QString> order;
    return order;
}
QMap<QString, QList<Misread>>& detectorMisreads() {
    static QMap<QString, QList<Misread>> byReader;
    return byReader;
}

void readDamagedPictures(benchmark::State& state, const QString& reader, const Reader& read, std::size_t damageIndex,
                         bool listMisreads) {
    const Damage& damage = damages()[damageIndex];
    Counts counts;
    for (auto _ : state) {
        counts = {};
        for (std::size_t i = 0; i < damage.pictures().size(); ++i) {
            const Picture& picture = damage.pictures()[i];
            QRandomGenerator random(quint32(1000 * damageIndex + i));
            state.PauseTiming();
            const QImage damaged = damage.apply(picture.greyscale, random);
            state.ResumeTiming();
            const auto hit = read(LuminanceImage::of(damaged));
            ++counts.pictures;
            if (!hit) {
                ++counts.none;
            } else if (picture.expected.isMetBy(*hit)) {
                ++counts.right;
            } else {
                ++counts.misreads;
                if (listMisreads)
                    detectorMisreads()[reader].append({picture.name, QString::fromLatin1(damage.name), *hit});
            }
        }
    }
    state.counters["pictures"] = counts.pictures;
    state.counters["right"] = counts.right;
    state.counters["misreads"] = counts.misreads;
    state.counters["none"] = counts.none;
    if (!readerOrder().contains(reader))
        readerOrder().append(reader);
    Counts& total = totals()[reader];
    total.pictures += counts.pictures;
    total.right += counts.right;
    total.misreads += counts.misreads;
    total.none += counts.none;
}

QString symbologyName(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::QR_CODE:
        return QStringLiteral("QR");
    case CodeSymbologies::DATA_MATRIX:
        return QStringLiteral("DataMatrix");
    case CodeSymbologies::AZTEC:
        return QStringLiteral("Aztec");
    case CodeSymbologies::EAN_8:
        return QStringLiteral("EAN-8");
    case CodeSymbologies::EAN_13:
        return QStringLiteral("EAN-13");
    case CodeSymbologies::UPCA:
        return QStringLiteral("UPC-A");
    case CodeSymbologies::UPCE:
        return QStringLiteral("UPC-E");
    default:
        return QStringLiteral("unknown");
    }
}

void printTotals() {
    std::printf("\n%-24s %9s %7s %9s %7s\n", "reader, every damage", "pictures", "right", "misreads", "none");
    for (const QString& reader : readerOrder()) {
        const Counts& total = totals()[reader];
        std::printf("%-24s %9d %7d %9d %7d\n", qPrintable(reader), total.pictures, total.right, total.misreads,
                    total.none);
    }
    for (auto it = detectorMisreads().cbegin(); it != detectorMisreads().cend(); ++it) {
        std::printf("\nmisreads of %s:\n", qPrintable(it.key()));
        for (const Misread& misread : it.value())
            std::printf("  %-28s %-12s read %s %s\n", qPrintable(misread.picture), qPrintable(misread.damage),
                        qPrintable(symbologyName(misread.hit.symbology())), qPrintable(misread.hit.text().left(40)));
    }
}

void registerReaders() {
    const auto cameraFrame = std::make_shared<CodeDetector>(DetectionEffort::CameraFrame);
    const auto photo = std::make_shared<CodeDetector>(DetectionEffort::Photo);
    const auto zxing = std::make_shared<ZxingCodeReader>();
    const auto zbar = std::make_shared<ZbarCodeReader>();
    struct Entry {
        const char* name;
        Reader read;
        bool listMisreads;
    };
    const Entry readers[] = {
        {"zxing_alone", [zxing](const LuminanceImage& image) { return zxing->read(image); }, false},
        {"zbar_alone", [zbar](const LuminanceImage& image) { return zbar->read(image); }, false},
        {"detector_camera_frame", [cameraFrame](const LuminanceImage& image) { return cameraFrame->detect(image); },
         true},
        {"detector_photo", [photo](const LuminanceImage& image) { return photo->detect(image); }, true},
    };
    for (const Entry& entry : readers)
        for (std::size_t damage = 0; damage < damages().size(); ++damage) {
            const std::string name = std::string("BM_Misreads/") + entry.name + "/" + damages()[damage].name;
            benchmark::RegisterBenchmark(name.c_str(), readDamagedPictures, QString::fromLatin1(entry.name), entry.read,
                                         damage, entry.listMisreads)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
}

}  // namespace

int main(int argc, char** argv) {
    registerReaders();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTotals();
    return 0;
}
