#pragma once

#include "resources/l10n/message_lookup.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The catalogs registered so far, by locale name, with the catalog of the last locale looked up
// kept at hand: lookups are frequent and nearly always for the same locale.
class CompositeMessageLookup {
public:
    using CatalogFinder = std::function<std::shared_ptr<const MessageLookup>(const QString& canonicalName)>;

    // Registers the catalog that `findCatalog` gives for the name, under the name and its
    // canonical form. A name registered before stays as it is.
    void addLocale(const QString& localeName, const CatalogFinder& findCatalog);

    // The text of the locale's catalog for `key` (for the English text itself when the key is
    // empty), with the arguments filled in; the English text when no entry applies.
    QString lookup(const QString& localeName, const QString& englishText, const QString& key,
                   const QStringList& arguments);

private:
    std::shared_ptr<const MessageLookup> catalogFor(const QString& localeName);

    QHash<QString, std::shared_ptr<const MessageLookup>> catalogs_;
    std::optional<QString> lastLocaleName_;
    std::shared_ptr<const MessageLookup> lastCatalog_;
};
