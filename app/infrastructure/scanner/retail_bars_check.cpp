#include "infrastructure/scanner/retail_bars_check.h"

#include "domain/codes/retail_symbol_modules.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <vector>

namespace {

using Digit = std::array<bool, 7>;

std::optional<ZXing::BarcodeFormat> writerFormatOf(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::EAN_13:
        return ZXing::BarcodeFormat::EAN13;
    case CodeSymbologies::EAN_8:
        return ZXing::BarcodeFormat::EAN8;
    case CodeSymbologies::UPCA:
        return ZXing::BarcodeFormat::UPCA;
    case CodeSymbologies::UPCE:
        return ZXing::BarcodeFormat::UPCE;
    default:
        return std::nullopt;
    }
}

// The first module of each digit: EAN-13 and UPC-A have six digits on either side of the middle
// guard, EAN-8 four; UPC-E has six and no middle guard.
std::vector<int> digitStarts(int modules) {
    const int perSide = modules == 67 ? 4 : 6;
    std::vector<int> starts;
    for (int i = 0; i < perSide; ++i)
        starts.push_back(3 + 7 * i);
    if (modules != 51) {
        for (int i = 0; i < perSide; ++i)
            starts.push_back(3 + 7 * perSide + 5 + 7 * i);
    }
    return starts;
}

// Every digit's bars in the three sets of the retail symbologies: the left-hand odd set, its
// complement on the right-hand side, and the left-hand even set, the right-hand one reversed.
const std::vector<Digit>& allDigits() {
    static const std::vector<Digit> digits = [] {
        constexpr std::array<const char*, 10> odd = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                     "0110001", "0101111", "0111011", "0110111", "0001011"};
        std::vector<Digit> all;
        for (const char* pattern : odd) {
            Digit left{}, right{}, even{};
            for (std::size_t i = 0; i < 7; ++i) {
                left[i] = pattern[i] == '1';
                right[i] = !left[i];
                even[6 - i] = right[i];
            }
            all.insert(all.end(), {left, right, even});
        }
        return all;
    }();
    return digits;
}

// Whether a bar lies in the quiet zone at either end, within three modules: a symbol found in the
// middle of a longer one, such as a UPC-E in a UPC-A, has its neighbour's bars there. Each end is
// judged by its own light and contrast, as shading changes along a curved surface.
bool barsBesideTheSymbol(const Profile& profile, const Bars& bars, const Overlay& overlay) {
    const double module = (overlay.edges.back() - overlay.edges.front()) / double(bars.size());
    for (const double end : {overlay.edges.front(), overlay.edges.back()}) {
        const double outwards = end == overlay.edges.front() ? -1 : 1;
        const Span quietZone = spanBetween(profile, end + outwards * 3 * module, end);
        const Span judged = spanBetween(profile, end + outwards * 3 * module, end - outwards * 10 * module);
        const std::vector<double> covered = drawnBars(profile, bars, overlay.edges, overlay.sigma, judged);
        const Fit local = fitOver(profile, bars, overlay.edges, overlay.sigma, judged);
        for (std::size_t i = quietZone.from; i < quietZone.to; ++i) {
            if (covered[i - judged.from] < 0.1 && profile.values[i] < local.light - local.contrast / 2)
                return true;
        }
    }
    return false;
}

// How badly a digit's bars fit the profile over its own pixels, placed where the overlay puts
// that digit, shifted by up to half a module and stretched by up to a tenth.
double digitMisfit(const Profile& profile, Bars bars, const Overlay& overlay, int start, const Digit& digit) {
    std::copy(digit.begin(), digit.end(), bars.begin() + start);
    const double from = overlay.edges[std::size_t(start)];
    const double to = overlay.edges[std::size_t(start) + 7];
    const double module = (to - from) / 7;
    const Span own = spanBetween(profile, from - module / 2, to + module / 2);
    const double middle = (from + to) / 2;
    double misfit = -1;
    for (int shift = -4; shift <= 4; ++shift)
        for (int stretch = -2; stretch <= 2; ++stretch) {
            Edges moved(overlay.edges.size());
            for (std::size_t u = 0; u < moved.size(); ++u)
                moved[u] = middle + (overlay.edges[u] - middle) * (1 + 0.05 * stretch) + shift * module / 8;
            const double residual = fitOver(profile, bars, moved, overlay.sigma, own).residual;
            if (misfit < 0 || residual < misfit)
                misfit = residual;
        }
    return misfit;
}

}  // namespace

std::optional<Bars> retailBars(const ReadCodeResponse& read) {
    const auto format = writerFormatOf(read.symbology());
    if (!format)
        return std::nullopt;
    try {
        const ZXing::BitMatrix row =
            ZXing::MultiFormatWriter(*format).setMargin(0).encode(read.text().toStdString(), 0, 1);
        Bars bars(std::size_t(row.width()));
        for (int x = 0; x < row.width(); ++x)
            bars[std::size_t(x)] = row.get(x, 0);
        return bars;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool lineMayHoldTheSymbol(const LuminanceImage& image, const ScanLine& line, const ReadCodeResponse& read) {
    const double length = line.length();
    if (length >= retailSymbolModules(read.symbology()))
        return true;
    // Beyond the blur of the last bars, from 1.5 to 4 pixels past each end.
    const auto profile = Profile::along(image, line, 4);
    if (!profile || profile->first > -4 || profile->first + double(profile->values.size()) - 1 < length + 4)
        return false;
    const Span symbol = spanBetween(*profile, 0, length);
    const auto [darkest, lightest] = std::minmax_element(profile->values.begin() + std::ptrdiff_t(symbol.from),
                                                         profile->values.begin() + std::ptrdiff_t(symbol.to));
    const double middle = (*darkest + *lightest) / 2;
    for (const Span beside : {spanBetween(*profile, -4, -1.5), spanBetween(*profile, length + 1.5, length + 4)}) {
        for (std::size_t i = beside.from; i < beside.to; ++i) {
            if (profile->values[i] < middle)
                return false;
        }
    }
    return true;
}

bool barsContradictRead(const LuminanceImage& image, const ScanLine& line, const ReadCodeResponse& read) {
    const auto bars = retailBars(read);
    if (!bars)
        return false;
    const int modules = int(bars->size());
    const double length = line.length();
    if (length < modules)
        return false;
    const auto profile = Profile::along(image, line, 3 * length / modules + 4);
    if (!profile)
        return false;
    const Overlay overlay = bestOverlay(*profile, *bars, length);
    // Bars that fit this loosely put the line in doubt rather than the number.
    if (overlay.correlation < 0.7)
        return false;
    if (barsBesideTheSymbol(*profile, *bars, overlay))
        return true;
    const Span all{0, profile->values.size()};
    const double contrast = fitOver(*profile, *bars, overlay.edges, overlay.sigma, all).contrast;
    int doubtfulDigits = 0;
    for (const int start : digitStarts(modules)) {
        Digit own{};
        std::copy_n(bars->begin() + start, 7, own.begin());
        const double ownMisfit = digitMisfit(*profile, *bars, overlay, start, own);
        // The digits of the same side: a left-hand digit begins with a space, a right-hand one
        // with a bar.
        double otherMisfit = -1;
        for (const Digit& digit : allDigits()) {
            if (digit == own || digit[0] != own[0])
                continue;
            const double misfit = digitMisfit(*profile, *bars, overlay, start, digit);
            if (otherMisfit < 0 || misfit < otherMisfit)
                otherMisfit = misfit;
        }
        // Less than a tenth of the contrast per pixel between the two is the picture's noise.
        const double pixels = overlay.edges[std::size_t(start) + 7] - overlay.edges[std::size_t(start)] + 1;
        if (otherMisfit < 0 || ownMisfit - otherMisfit <= pixels * std::pow(0.1 * contrast, 2))
            continue;
        // A misread changes two digits at least, as the check digit must still match: one digit
        // that is clearly another, or two that likely are, contradict the read.
        if (3 * otherMisfit < ownMisfit || (2 * otherMisfit < ownMisfit && ++doubtfulDigits == 2))
            return true;
    }
    return false;
}
