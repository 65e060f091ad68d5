#pragma once

#include <QVariantMap>

// The sheet's texts by name, in the current locale.
class ShareSheetTexts {
public:
    static QVariantMap all();
};
