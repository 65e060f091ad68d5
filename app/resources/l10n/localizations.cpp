/*
 * Keeps the current S for the screens and replaces it when the resolved locale changes.
 * loadPreferred resolves the preferred-languages callback against the supported locales, awaits
 * the delegate's load, keeps the result in C++ ownership and emits currentChanged; eventFilter
 * reruns it detached on each LocaleChange the application receives.
 */
#include "resources/l10n/localizations.h"

#include "core/async/start_detached.h"
#include "core/lifetime/application_lifetime.h"
#include "resources/l10n/locale_resolution.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QQmlEngine>

Localizations::Localizations(PreferredLanguages preferredLanguages)
    : preferredLanguages_(std::move(preferredLanguages)) {
    // Without an application object no filter is installed, and locale changes never trigger a
    // reload.
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

Localizations& Localizations::instance() {
    // Built once on first call and handed to ApplicationLifetime::keep.
    static Localizations& localizations = ApplicationLifetime::keep(new Localizations(&Localizations::systemPreferredLanguages));
    return localizations;
}

QStringList Localizations::systemPreferredLanguages() {
    return QLocale::system().uiLanguages();
}

void Localizations::setPreferredLanguages(PreferredLanguages preferredLanguages) {
    preferredLanguages_ = std::move(preferredLanguages);
}

QCoro::Task<> Localizations::loadPreferred() {
    const LocaleId locale = resolveLocale(preferredLanguages_(), AppLocalizationDelegate::supportedLocales());
    // An unsupported locale keeps the previous S and emits nothing.
    if (!delegate_.isSupported(locale))
        co_return;
    current_ = co_await delegate_.load(locale);
    // Stops a QML engine from deleting the S it reads through the current property.
    QQmlEngine::setObjectOwnership(current_.get(), QQmlEngine::CppOwnership);
    Q_EMIT currentChanged();
}

void Localizations::exposeToQml() {
    // One process-wide instance, given to every engine (tests make several), owned by C++.
    static const int registered =
        qmlRegisterSingletonType<Localizations>("Tivora.L10n", 1, 0, "S", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
            return &instance();
        });
    Q_UNUSED(registered)
}

bool Localizations::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        startDetached(loadPreferred());
    return QObject::eventFilter(watched, event);
}
