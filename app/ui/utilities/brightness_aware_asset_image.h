#pragma once

#include <QString>

// Images with a variant for dark colours.
class BrightnessAwareAssetImage {
public:
    // The dark variant while dark colours apply, else the image itself.
    static QString withDarkMode(const QString& asset, const QString& darkAsset);
};
