#include "ui/sharing/share_sheet_texts.h"

#include "resources/l10n/s.h"

// The sheet stands in for the phone's own share sheet, whose texts are the system's: the
// catalogs hold no keys for copying, opening and their failures, so those four are kept here.
QVariantMap ShareSheetTexts::all() {
    const auto s = S::current();
    return {
        {QStringLiteral("closeButton"), s->closeButton()},
        {QStringLiteral("save"), s->save()},
        {QStringLiteral("shareSheetCopy"), QStringLiteral("Copy")},
        {QStringLiteral("shareSheetOpen"), QStringLiteral("Open")},
        {QStringLiteral("shareSheetSaveFailed"), QStringLiteral("The files could not be saved in that folder.")},
        {QStringLiteral("shareSheetOpenFailed"), QStringLiteral("No app could open the file.")},
    };
}
