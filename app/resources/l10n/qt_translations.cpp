#include "resources/l10n/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

namespace {

Q_LOGGING_CATEGORY(lcQtTranslations, "tivora.l10n")

}  // namespace

void QtTranslations::install(const QString& localeName) {
    // Owned by the application object, so it goes before the application does.
    static QPointer<QTranslator> installed;
    if (!QCoreApplication::instance())
        return;
    delete installed.data();
    const QLocale locale(localeName);
    if (locale.language() == QLocale::English)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qt" gathers the translations of Qt's modules: its widgets' words and its Quick dialogs'.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCWarning(lcQtTranslations) << "Qt has no translations for" << localeName << "here; its words stay English";
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}
