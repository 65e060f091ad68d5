#include "ui/sharing/share_sheet_texts.h"

#include "resources/l10n/s.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Qt's menu texts carry a mnemonic: "&Copy", or "コピー(&C)" in the CJK languages.
QString withoutMnemonic(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&.\\)"));
    text.remove(bracketed);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

}  // namespace

// The sheet stands in for the phone's own share sheet, whose words are the system's: where the
// catalogs have none, Qt's own translations in the user's language give them.
QVariantMap ShareSheetTexts::all() {
    const auto s = S::current();
    return {
        {QStringLiteral("cancelButton"), s->cancelButton()},
        {QStringLiteral("closeButton"), s->closeButton()},
        {QStringLiteral("fileName"), withoutMnemonic(QCoreApplication::translate("QFileDialog", "File &name:"))},
        {QStringLiteral("save"), s->save()},
        {QStringLiteral("saveFolderRefused"), s->saveFolderRefused()},
        {QStringLiteral("saveNameRefused"), s->saveNameRefused()},
        {QStringLiteral("saveNoRoom"), s->saveNoRoom()},
        {QStringLiteral("saveAs"), QCoreApplication::translate("QFileDialog", "Save As")},
        {QStringLiteral("shareSheetCopy"), withoutMnemonic(QCoreApplication::translate("QWidgetTextControl", "&Copy"))},
        {QStringLiteral("shareSheetOpen"), QCoreApplication::translate("QPlatformTheme", "Open")},
        {QStringLiteral("shareSheetFailed"), s->somethingWrongHappened()},
        {QStringLiteral("shareSheetOpenFailed"), s->appNotFoundInYourDevice()},
    };
}
