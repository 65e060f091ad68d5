// libTivoraZbar.so: ZBar over QR codes and the retail symbologies, opened by the app on the first
// read that needs it so that ZBar and what it brings (video capture, JPEG, X11) load only then.
#include "domain/codes/retail_symbol_modules.h"
#include "infrastructure/scanner/zbar_read.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <zbar.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

// The C interface of ZBar, which its header puts in this namespace under C++.
using namespace zbar;

namespace {

constexpr zbar_symbol_type_t appSymbologies[] = {ZBAR_QRCODE, ZBAR_EAN13, ZBAR_EAN8, ZBAR_UPCA, ZBAR_UPCE};

CodeSymbologies symbologyOf(zbar_symbol_type_t type) {
    switch (type) {
    case ZBAR_QRCODE:
        return CodeSymbologies::QR_CODE;
    case ZBAR_EAN8:
        return CodeSymbologies::EAN_8;
    case ZBAR_EAN13:
        return CodeSymbologies::EAN_13;
    case ZBAR_UPCA:
        return CodeSymbologies::UPCA;
    case ZBAR_UPCE:
        return CodeSymbologies::UPCE;
    default:
        return CodeSymbologies::UNKNOWN;
    }
}

int modulesOf(zbar_symbol_type_t type) { return retailSymbolModules(symbologyOf(type)); }

// The smallest upright rectangle around ZBar's marks of a symbol, which must have some.
QRect marksBounds(const zbar_symbol_t* symbol) {
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (unsigned i = 0; i < zbar_symbol_get_loc_size(symbol); ++i) {
        minX = std::min(minX, zbar_symbol_get_loc_x(symbol, i));
        maxX = std::max(maxX, zbar_symbol_get_loc_x(symbol, i));
        minY = std::min(minY, zbar_symbol_get_loc_y(symbol, i));
        maxY = std::max(maxY, zbar_symbol_get_loc_y(symbol, i));
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

// ZBar marks the ends of the scan lines that decoded a linear symbol (and the middle, where a half
// ended). A line across it joins the marks at either end nearest to the median scan line, the way
// the symbol reads: on a turned or slanted code the ends of other lines lie further along. A symbol
// read along rows has its bars upright; one read along columns lies on its side.
ScanLine lineAcross(const zbar_symbol_t* symbol) {
    const unsigned count = zbar_symbol_get_loc_size(symbol);
    if (count == 0)
        return {};
    const QRect bounds = marksBounds(symbol);
    const zbar_orientation_t orientation = zbar_symbol_get_orientation(symbol);
    const bool alongColumns = orientation == ZBAR_ORIENT_UNKNOWN
                                  ? bounds.height() > bounds.width()
                                  : orientation == ZBAR_ORIENT_RIGHT || orientation == ZBAR_ORIENT_LEFT;
    // Each mark as (along the scan line, across it).
    std::vector<QPoint> marks;
    for (unsigned i = 0; i < count; ++i) {
        const QPoint mark(zbar_symbol_get_loc_x(symbol, i), zbar_symbol_get_loc_y(symbol, i));
        marks.push_back(alongColumns ? mark.transposed() : mark);
    }
    std::vector<int> across;
    for (const QPoint& mark : marks)
        across.push_back(mark.y());
    std::nth_element(across.begin(), across.begin() + across.size() / 2, across.end());
    const int median = across[across.size() / 2];
    const int first = alongColumns ? bounds.top() : bounds.left();
    const int last = alongColumns ? bounds.bottom() : bounds.right();
    const auto endNearTheMedian = [&](bool atFirst) {
        QPoint nearest(atFirst ? first : last, median);
        int distance = INT_MAX;
        for (const QPoint& mark : marks) {
            const int fromThisEnd = atFirst ? mark.x() - first : last - mark.x();
            const bool atThisEnd = fromThisEnd <= (last - first) / 4;
            if (atThisEnd && std::abs(mark.y() - median) < distance) {
                distance = std::abs(mark.y() - median);
                nearest = mark;
            }
        }
        return nearest;
    };
    const QPoint from = endNearTheMedian(true);
    const QPoint to = endNearTheMedian(false);
    QPointF start(from.x(), from.y() + 0.5);
    QPointF end(to.x() + 1, to.y() + 0.5);
    if (alongColumns) {
        start = start.transposed();
        end = end.transposed();
    }
    // The line runs the way the symbol reads.
    if (orientation == ZBAR_ORIENT_DOWN || orientation == ZBAR_ORIENT_LEFT)
        return {end, start};
    return {start, end};
}

// Scan lines run in both directions; a symbol decoded from one side only, such as the left half
// of a cut-off UPC-A taken for a UPC-E, leaves all its marks at one place along them, however
// many lines decoded it. A real symbol's marks lie at its two ends: along its scan lines at least
// half a pixel per module apart (ZBar reads EAN-8 codes 45 pixels wide), and a pixel per module
// apart along them or across them.
bool seenFromBothEnds(const zbar_symbol_t* symbol, zbar_symbol_type_t type) {
    if (zbar_symbol_get_loc_size(symbol) == 0)
        return false;
    const QRect bounds = marksBounds(symbol);
    const double along = lineAcross(symbol).length();
    return std::max(bounds.width(), bounds.height()) > modulesOf(type) && along > modulesOf(type) / 2.0;
}

bool isTrusted(const zbar_symbol_t* symbol) {
    const zbar_symbol_type_t type = zbar_symbol_get_type(symbol);
    return type == ZBAR_QRCODE || seenFromBothEnds(symbol, type);
}

// The first symbol of the app's symbologies that ZBar trusts. A QR code of a structured-append set
// whose other symbols are not in the picture comes as a partial result of no symbology holding it
// as a component: the symbol itself is what is read, with its own part of the text.
const zbar_symbol_t* firstTrusted(const zbar_symbol_t* symbol) {
    for (; symbol; symbol = zbar_symbol_next(symbol)) {
        if (const zbar_symbol_t* component = zbar_symbol_first_component(symbol)) {
            if (const zbar_symbol_t* trusted = firstTrusted(component))
                return trusted;
        } else if (symbologyOf(zbar_symbol_get_type(symbol)) != CodeSymbologies::UNKNOWN && isTrusted(symbol)) {
            return symbol;
        }
    }
    return nullptr;
}

using ScannerPtr = std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)>;

ScannerPtr appScanner(int lineSpacing) {
    ScannerPtr scanner(zbar_image_scanner_create(), zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_X_DENSITY, lineSpacing);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_Y_DENSITY, lineSpacing);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    for (const zbar_symbol_type_t symbology : appSymbologies)
        zbar_image_scanner_set_config(scanner.get(), symbology, ZBAR_CFG_ENABLE, 1);
    return scanner;
}

}  // namespace

// A new scanner for each picture, so no result depends on the picture read before.
extern "C" Q_DECL_EXPORT std::optional<ZbarRead> tivora_zbar_read(const LuminanceImage& image, int lineSpacing) {
    // ZBar takes rows without padding: padded rows are packed first (the scan band has none).
    const qsizetype size = qsizetype(image.width) * image.height;
    QByteArray packed;
    const void* rows = image.data;
    if (image.bytesPerRow != image.width) {
        packed.resize(size);
        for (int y = 0; y < image.height; ++y)
            std::memcpy(packed.data() + qsizetype(y) * image.width, image.data + qsizetype(y) * image.bytesPerRow,
                        image.width);
        rows = packed.constData();
    }

    const ScannerPtr scanner = appScanner(lineSpacing);
    const std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> zbarImage(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(zbarImage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zbarImage.get(), unsigned(image.width), unsigned(image.height));
    zbar_image_set_data(zbarImage.get(), rows, size, nullptr);
    if (zbar_scan_image(scanner.get(), zbarImage.get()) <= 0)
        return std::nullopt;
    const zbar_symbol_t* symbol = firstTrusted(zbar_image_first_symbol(zbarImage.get()));
    if (!symbol)
        return std::nullopt;
    const QString text = QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
    return ZbarRead{ReadCodeResponse(text, symbologyOf(zbar_symbol_get_type(symbol))),
                    zbar_symbol_get_quality(symbol), lineAcross(symbol)};
}
static_assert(std::is_same_v<decltype(tivora_zbar_read), ZbarReadEntry>);
