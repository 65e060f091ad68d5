/*
 * Owns the bundled catalogs: 21 fixed registry names, a cache of catalogs read on first request,
 * and the setup that installs the composite lookup and registers one locale. initializeMessages
 * resolves the name and hands findGeneratedMessagesFor to Intl; the lookup later calls it with the
 * canonical name, and it resolves again and reads through findExact.
 */
#include "resources/l10n/catalog_registry.h"

#include "core/errors/error_description.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/locale_names.h"

#include <QHash>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcL10n, "tivora.l10n")

QHash<QString, std::shared_ptr<const MessageLookup>>& createdCatalogs() {
    // Keyed by registry name and never emptied, so each catalog that was found is read from its
    // resource once per process.
    static QHash<QString, std::shared_ptr<const MessageLookup>> catalogs;
    return catalogs;
}

}  // namespace

const QStringList& CatalogRegistry::localeNames() {
    static const QStringList names{
        QStringLiteral("da_DK"), QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
        QStringLiteral("fi_FI"), QStringLiteral("fr_FR"), QStringLiteral("hu_HU"), QStringLiteral("id_ID"),
        QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("nb_NO"),
        QStringLiteral("nl_NL"), QStringLiteral("pt_BR"), QStringLiteral("ro_RO"), QStringLiteral("ru_RU"),
        QStringLiteral("sv_SE"), QStringLiteral("tr_TR"), QStringLiteral("vi_VN"), QStringLiteral("zh_Hans"),
        QStringLiteral("zh_Hant")};
    return names;
}

QCoro::Task<bool> CatalogRegistry::initializeMessages(QString localeName) {
    // Example: "en-us" passes through its canonical "en_US"; "de-AT" fails, because neither
    // "de_AT" nor "de" is a registry name.
    const auto verified =
        LocaleNames::verified(localeName, [](const QString& name) { return localeNames().contains(name); });
    if (!verified)
        co_return false;
    // Must come first: Intl::addLocale throws std::logic_error when no lookup is installed.
    Intl::installCompositeLookup();
    Intl::addLocale(*verified, &CatalogRegistry::findGeneratedMessagesFor);
    co_return true;
}

std::shared_ptr<const MessageLookup> CatalogRegistry::findExact(const QString& localeName) {
    // A name outside the registry never reaches the resource reader or the cache.
    if (!localeNames().contains(localeName))
        return nullptr;
    auto& catalogs = createdCatalogs();
    if (const auto created = catalogs.constFind(localeName); created != catalogs.constEnd())
        return *created;
    // A null result is not cached, and neither is a thrown exception, so a later call reads the
    // resource again.
    auto catalog = MessageLookup::fromResource(localeName);
    if (catalog)
        catalogs.insert(localeName, catalog);
    return catalog;
}

bool CatalogRegistry::messagesExistFor(const QString& localeName) {
    try {
        // Catches every exception, MalformedCatalogException included, so verified moves on to its
        // next candidate instead of failing.
        return findExact(localeName) != nullptr;
    } catch (...) {
        qCWarning(lcL10n) << "catalog" << localeName << "left out:" << describeError(std::current_exception());
        return false;
    }
}

std::shared_ptr<const MessageLookup> CatalogRegistry::findGeneratedMessagesFor(const QString& localeName) {
    // A candidate passes only if its catalog loaded, and that catalog is then cached. The second
    // findExact therefore returns it from the cache.
    const auto verified = LocaleNames::verified(localeName, &CatalogRegistry::messagesExistFor);
    return verified ? findExact(*verified) : nullptr;
}
