#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace test {

// The shared libraries a built binary names in its dynamic section ("libzbar.so.0"), as readelf
// lists them; empty when readelf cannot read it.
inline QStringList neededLibraries(const QString& binary) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), binary});
    if (!readelf.waitForFinished(30000))
        return {};
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    QStringList needed;
    for (const auto& match : QRegularExpression(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]")).globalMatch(dynamic))
        needed << match.captured(1);
    return needed;
}

}  // namespace test
