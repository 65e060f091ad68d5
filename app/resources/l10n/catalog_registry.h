#pragma once

#include "resources/l10n/message_lookup.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

// The catalogs that are part of the app, one per locale name. A catalog is read from its
// resource the first time it is asked for and kept for the life of the process.
class CatalogRegistry {
public:
    // The 21 locale names that have a place in the registry, in its order.
    static const QStringList& localeNames();

    // Registers the catalog of the locale name (or of the closest registry name) with the
    // message lookup, installing the lookup first. False, with nothing registered, when no
    // registry name fits.
    static QCoro::Task<bool> initializeMessages(QString localeName);

    // The catalog of exactly this registry name; null for another name or when its file is not
    // there. Throws MalformedCatalogException when the file cannot be read as a catalog.
    static std::shared_ptr<const MessageLookup> findExact(const QString& localeName);
    // Whether `findExact` yields a catalog; false also when it fails.
    static bool messagesExistFor(const QString& localeName);
    // The catalog of the closest name for which one exists; null when there is none.
    static std::shared_ptr<const MessageLookup> findGeneratedMessagesFor(const QString& localeName);
};
