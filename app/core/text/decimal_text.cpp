#include "core/text/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double exponentFormFrom = 1e21;

QString nonFinite(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// The digits of the magnitude in ECMAScript Number::toString layout; without `exponentForm` the
// tiny and huge magnitudes are written out in full as well.
std::string shortestMagnitude(double magnitude, bool exponentForm) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1)
        digits.erase(1, 1);  // the decimal point
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(scientific.substr(e + 1)) + 1;  // digits before the decimal point

    if (k <= n && (n <= 21 || !exponentForm))
        return digits + std::string(static_cast<size_t>(n - k), '0');
    if (0 < n && (n <= 21 || !exponentForm))
        return digits.substr(0, static_cast<size_t>(n)) + '.' + digits.substr(static_cast<size_t>(n));
    if ((-6 < n || !exponentForm) && n <= 0)
        return "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    const int exponent = n - 1;
    std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + '.' + digits.substr(1);
    return mantissa + 'e' + (exponent > 0 ? '+' : '-') + std::to_string(std::abs(exponent));
}

std::string printFixed(double magnitude, int decimals) {
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, magnitude);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, magnitude);
    text.pop_back();
    return text;
}

// Exact halves at the last decimal are the odd multiples of 2^-(decimals+1).
bool isExactHalf(double magnitude, int decimals) {
    const double scaled = std::ldexp(magnitude, decimals + 1);
    return std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
}

// Adds one unit in the last place of a decimal text made of digits and one point.
std::string incrementLastDigit(std::string text) {
    for (auto i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    return '1' + text;
}

QString written(double value, bool exponentForm) {
    if (!std::isfinite(value))
        return nonFinite(value);
    std::string text = shortestMagnitude(std::fabs(value), exponentForm);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return QString::fromLatin1((std::signbit(value) ? "-" : "") + text);
}

}  // namespace

namespace DecimalText {

QString shortest(double value) {
    return written(value, true);
}

QString plain(double value) {
    return written(value, false);
}

QString fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return nonFinite(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= exponentFormFrom)
        return shortest(value);
    std::string text;
    if (isExactHalf(magnitude, decimals)) {
        // printf rounds exact halves to even; these go away from zero.
        text = printFixed(magnitude, decimals + 1);
        text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        text = incrementLastDigit(text);
    } else {
        text = printFixed(magnitude, decimals);
    }
    return QString::fromLatin1((std::signbit(value) ? "-" : "") + text);
}

}  // namespace DecimalText
