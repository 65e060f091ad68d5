#pragma once

#include <QVariantMap>

// The sheet's texts by message key. Kept in this one place until they are read from the
// message catalogs.
class ShareSheetTexts {
public:
    static QVariantMap all();
};
