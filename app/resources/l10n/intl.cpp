/*
 * Holds the process-wide lookup and default locale behind one mutex, and every entry point takes
 * it. Until installCompositeLookup runs, message answers with the English text. addLocale needs
 * the lookup installed first, and reset puts both back to their empty start.
 */
#include "resources/l10n/intl.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

struct IntlState {
    std::unique_ptr<CompositeMessageLookup> lookup;
    std::optional<QString> defaultLocale;
};

IntlState& state() {
    // A function-local static is built on first use, and C++ makes that thread-safe, so no entry
    // point depends on initialisation order.
    static IntlState instance;
    return instance;
}

// View records are also built on worker threads, while the window's thread may load a locale.
std::mutex& stateMutex() {
    static std::mutex mutex;
    return mutex;
}

QString defaultLocaleOf(const IntlState& current) {
    // The stored value stays unset, and "en_US" is only substituted on read.
    return current.defaultLocale.value_or(QStringLiteral("en_US"));
}

}  // namespace

QString Intl::message(const QString& englishText, const QString& key, const QStringList& arguments) {
    const std::lock_guard lock(stateMutex());
    if (!state().lookup)
        return englishText;
    // The lookup runs under the lock, so a concurrent addLocale or reset cannot change the catalog
    // table or the cached last catalog mid-lookup.
    return state().lookup->lookup(defaultLocaleOf(state()), englishText, key, arguments);
}

QString Intl::defaultLocale() {
    const std::lock_guard lock(stateMutex());
    return defaultLocaleOf(state());
}

void Intl::setDefaultLocale(const QString& localeName) {
    const std::lock_guard lock(stateMutex());
    state().defaultLocale = localeName;
}

void Intl::installCompositeLookup() {
    const std::lock_guard lock(stateMutex());
    // A second call keeps the installed lookup with every catalog registered so far.
    if (!state().lookup)
        state().lookup = std::make_unique<CompositeMessageLookup>();
}

void Intl::addLocale(const QString& localeName, const CompositeMessageLookup::CatalogFinder& findCatalog) {
    const std::lock_guard lock(stateMutex());
    // Throws instead of installing the lookup implicitly.
    if (!state().lookup)
        throw std::logic_error("a locale was added before the message lookup was installed");
    state().lookup->addLocale(localeName, findCatalog);
}

void Intl::reset() {
    const std::lock_guard lock(stateMutex());
    // Assigning a fresh IntlState destroys the lookup with its table and clears the default
    // locale.
    state() = IntlState{};
}
