#pragma once

#include "domain/codes/code_symbologies.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace test {

// One image of the shared sample set, with the text a correct reader gives for it. Each folder
// holds one symbology and is named after it: "qrcode-5", "upce-3", ...
struct CodeSample {
    QString folder;
    QString imagePath;
    QString expectedText;
    CodeSymbologies symbology;
};

inline CodeSymbologies symbologyOfSampleFolder(const QString& folder) {
    const QString kind = folder.section(QLatin1Char('-'), 0, 0);
    if (kind == QLatin1String("qrcode"))
        return CodeSymbologies::QR_CODE;
    if (kind == QLatin1String("datamatrix"))
        return CodeSymbologies::DATA_MATRIX;
    if (kind == QLatin1String("aztec"))
        return CodeSymbologies::AZTEC;
    if (kind == QLatin1String("ean8"))
        return CodeSymbologies::EAN_8;
    if (kind == QLatin1String("ean13"))
        return CodeSymbologies::EAN_13;
    if (kind == QLatin1String("upca"))
        return CodeSymbologies::UPCA;
    if (kind == QLatin1String("upce"))
        return CodeSymbologies::UPCE;
    return CodeSymbologies::UNKNOWN;
}

// Every sample image, folder by folder in name order.
inline QList<CodeSample> codeSamples() {
    const QDir root(test::testdataDir() + QStringLiteral("/codes"));
    QList<CodeSample> samples;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(root.filePath(folder));
        for (const QString& name :
             dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            const QString path = dir.filePath(name);
            QFile text(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".txt"));
            const QString expected = text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
            samples.append({folder, path, expected, symbologyOfSampleFolder(folder)});
        }
    }
    return samples;
}

}  // namespace test
