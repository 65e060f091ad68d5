#pragma once

#include <QVariantMap>

// The sheet's texts by message key, in the current locale.
class ShareSheetTexts {
public:
    static QVariantMap all();
};
