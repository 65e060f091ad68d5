#pragma once

#include "resources/l10n/locale_id.h"
#include "resources/l10n/s.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

// What the UI asks of the app's messages: which locales it speaks and how to load one.
class AppLocalizationDelegate {
public:
    // The 21 locales, en_US first: it is also the one taken when no other fits.
    static const QList<LocaleId>& supportedLocales();

    // True when a supported locale has the same language; script and country are not compared.
    bool isSupported(const LocaleId& locale) const;
    QCoro::Task<std::shared_ptr<S>> load(LocaleId locale) const;
};
