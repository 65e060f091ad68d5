/*
 * Keeps the catalogs registered per locale name and answers lookups through them, caching the last
 * name asked for with its catalog. addLocale fills the table and clears that cache when it may
 * hold a miss for the name.
 */
#include "resources/l10n/composite_message_lookup.h"

#include "resources/l10n/locale_names.h"

void CompositeMessageLookup::addLocale(const QString& localeName, const CatalogFinder& findCatalog) {
    // Returns before findCatalog runs, so the first registration of a name wins.
    if (catalogs_.contains(localeName))
        return;
    const QString canonical = LocaleNames::canonicalized(localeName);
    auto catalog = findCatalog(canonical);
    // A name without a catalog stays unregistered, so a later addLocale can try it again.
    if (!catalog)
        return;
    catalogs_.insert(localeName, catalog);
    // Stored under both spellings, e.g. "en-us" and "en_US", so either name hits directly.
    catalogs_.insert(canonical, catalog);
    // A lookup made before the registration found no catalog for this name; it must not stick.
    if (lastLocaleName_ == localeName) {
        lastLocaleName_.reset();
        lastCatalog_.reset();
    }
}

QString CompositeMessageLookup::lookup(const QString& localeName, const QString& englishText, const QString& key,
                                       const QStringList& arguments) {
    const auto catalog = catalogFor(localeName);
    if (!catalog)
        return englishText;
    // A non-empty key replaces the English text as the entry's key; a catalog with no entry falls
    // back to the English text.
    return catalog->evaluate(key.isEmpty() ? englishText : key, arguments).value_or(englishText);
}

std::shared_ptr<const MessageLookup> CompositeMessageLookup::catalogFor(const QString& localeName) {
    // Only a change of name resolves again; a cached null catalog also sticks until the name
    // changes or addLocale clears it.
    if (lastLocaleName_ != localeName) {
        // A name that cannot be resolved falls back to itself, for which catalogs_.value gives
        // null.
        const QString verified =
            LocaleNames::verified(localeName, [this](const QString& name) { return catalogs_.contains(name); })
                .value_or(localeName);
        lastLocaleName_ = localeName;
        lastCatalog_ = catalogs_.value(verified);
    }
    return lastCatalog_;
}
