#pragma once

#include "resources/l10n/locale_id.h"

#include <QList>
#include <QStringList>

// Chooses the supported locale for the device's preferred languages (names such as "de-AT" or
// "zh-Hant-TW", most wanted first). The first preferred language that matches a supported locale
// decides; for it an exact match beats one by script (so "zh-TW" finds zh_Hant), which beats one
// by language alone. With no match at all the first supported locale is taken.
LocaleId resolveLocale(const QStringList& preferredLanguages, const QList<LocaleId>& supported);
