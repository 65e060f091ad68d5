#pragma once

#include "resources/l10n/composite_message_lookup.h"

#include <QString>
#include <QStringList>

// The process-wide message lookup and default locale name. Until the first catalog is
// installed every lookup answers its English text.
class Intl {
public:
    // The current locale's text for `key` (the English text itself serves as key when `key` is
    // empty), with the arguments filled in; the English text whenever no catalog entry applies.
    static QString message(const QString& englishText, const QString& key = {}, const QStringList& arguments = {});

    // "en_US" until a locale is loaded.
    static QString defaultLocale();
    static void setDefaultLocale(const QString& localeName);

    // Replaces the initial lookup by one that holds catalogs; later calls keep what is installed.
    static void installCompositeLookup();
    // Registers a locale's catalog with the installed lookup.
    static void addLocale(const QString& localeName, const CompositeMessageLookup::CatalogFinder& findCatalog);

    // Back to the state at process start; for tests.
    static void reset();
};
