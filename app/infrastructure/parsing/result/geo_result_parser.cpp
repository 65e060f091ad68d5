/*
 * Recognises a "geo:" link and turns its coordinates into a GeoParsedResult. parse strips a
 * leading byte-order mark, cuts off the first "?" and the first ";" with what follows them, splits
 * the rest at "," and hands each piece to decimal. decimal checks the characters itself before
 * letting Qt convert them. Any failing piece makes the whole parse fail, so no field is left
 * silently at zero.
 */
#include "infrastructure/parsing/result/geo_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

#include <QList>

#include <cmath>

namespace {

// A decimal number: an optional minus sign, digits and at most one point, at least one digit.
std::optional<double> decimal(QStringView text) {
    // Characters are counted rather than matched, so "-", "." or "1.2.3" are refused before
    // conversion; a "-" anywhere but first position returns at once.
    qsizetype digits = 0;
    qsizetype points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else if (!(c == u'-' && i == 0))
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A value Qt marks as failed, or one that is not finite, is refused as well.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<GeoParsedResult> GeoResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(u"geo:", Qt::CaseInsensitive))
        return std::nullopt;
    QStringView coordinates = raw.sliced(4);
    if (const qsizetype queryStart = coordinates.indexOf(u'?'); queryStart >= 0)
        coordinates = coordinates.first(queryStart);
    if (const qsizetype parametersStart = coordinates.indexOf(u';'); parametersStart >= 0)
        coordinates = coordinates.first(parametersStart);

    // "geo:48.2,16.37,200?z=10" leaves "48.2,16.37,200", three parts; an empty part, as in
    // "geo:1,,2", fails decimal since it holds no digit.
    const QList<QStringView> parts = coordinates.split(u',');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const auto latitude = decimal(parts[0]);
    const auto longitude = decimal(parts[1]);
    if (!latitude || !longitude || std::fabs(*latitude) > 90.0 || std::fabs(*longitude) > 180.0)
        return std::nullopt;
    GeoParsedResult result{.latitude = *latitude, .longitude = *longitude};
    // The altitude is only checked for its form, with no range.
    if (parts.size() == 3) {
        result.altitude = decimal(parts[2]);
        if (!result.altitude)
            return std::nullopt;
    }
    return result;
}
