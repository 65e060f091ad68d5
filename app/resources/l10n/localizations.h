#pragma once

#include "resources/l10n/app_localization_delegate.h"
#include "resources/l10n/s.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// The messages as the screens see them: the current S, replaced whenever a locale is loaded.
// It loads the locale that the device's preferred languages resolve to, at start and again
// whenever the application is told that the system's locale changed. QML reaches it as the
// singleton S of the module "Tivora.L10n": `S.current.scanner`.
class Localizations : public QObject {
    Q_OBJECT
    Q_PROPERTY(S* current READ currentObject NOTIFY currentChanged)

public:
    using PreferredLanguages = std::function<QStringList()>;

    // Watches the application for locale changes.
    explicit Localizations(PreferredLanguages preferredLanguages);
    // The process-wide instance, which follows the platform's preferred languages.
    static Localizations& instance();
    static QStringList systemPreferredLanguages();

    // Takes the preferred languages from elsewhere from now on. The desktop platform reads its
    // locale variables once per process, so a host that changes the language while running (a test
    // painting the screens in several locales) names the languages here.
    void setPreferredLanguages(PreferredLanguages preferredLanguages);

    // Resolves the preferred languages and loads that locale; completes once its S is current.
    QCoro::Task<> loadPreferred();

    // Registers the process-wide instance with QML; done once, before the first screen loads.
    static void exposeToQml();

Q_SIGNALS:
    void currentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    S* currentObject() const { return current_.get(); }

    PreferredLanguages preferredLanguages_;
    AppLocalizationDelegate delegate_;
    std::shared_ptr<S> current_;
};
