#include "ui/sharing/share_sheet_texts.h"

QVariantMap ShareSheetTexts::all() {
    return {
        {QStringLiteral("closeButton"), QStringLiteral("Close")},
        {QStringLiteral("save"), QStringLiteral("Save")},
        {QStringLiteral("shareSheetCopy"), QStringLiteral("Copy")},
        {QStringLiteral("shareSheetOpen"), QStringLiteral("Open")},
        {QStringLiteral("shareSheetSaveFailed"), QStringLiteral("The files could not be saved in that folder.")},
        {QStringLiteral("shareSheetOpenFailed"), QStringLiteral("No app could open the file.")},
    };
}
