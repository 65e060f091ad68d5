#pragma once

#include <QString>

#include <string>

namespace test {

// Where two texts first differ, by code point, for failure messages that show invisible
// characters: empty when they are equal.
inline std::string textDifference(const QString& actual, const QString& expected) {
    if (actual == expected)
        return {};
    const QList<uint> a = actual.toUcs4();
    const QList<uint> e = expected.toUcs4();
    qsizetype i = 0;
    while (i < a.size() && i < e.size() && a.at(i) == e.at(i))
        ++i;
    const auto codePoint = [](const QList<uint>& text, qsizetype at) {
        return at < text.size() ? QStringLiteral("U+%1").arg(text.at(at), 4, 16, QLatin1Char('0')).toUpper()
                                : QStringLiteral("end of text");
    };
    return QStringLiteral("first difference at code point %1: %2 where %3 is expected (\"%4\")")
        .arg(i)
        .arg(codePoint(a, i), codePoint(e, i), actual)
        .toStdString();
}

}  // namespace test
