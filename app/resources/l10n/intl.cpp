#include "resources/l10n/intl.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

struct IntlState {
    std::unique_ptr<CompositeMessageLookup> lookup;
    std::optional<QString> defaultLocale;
};

IntlState& state() {
    static IntlState instance;
    return instance;
}

}  // namespace

QString Intl::message(const QString& englishText, const QString& key, const QStringList& arguments) {
    if (!state().lookup)
        return englishText;
    return state().lookup->lookup(defaultLocale(), englishText, key, arguments);
}

QString Intl::defaultLocale() {
    auto& locale = state().defaultLocale;
    if (!locale)
        locale = QStringLiteral("en_US");
    return *locale;
}

void Intl::setDefaultLocale(const QString& localeName) {
    state().defaultLocale = localeName;
}

void Intl::installCompositeLookup() {
    if (!state().lookup)
        state().lookup = std::make_unique<CompositeMessageLookup>();
}

void Intl::addLocale(const QString& localeName, const CompositeMessageLookup::CatalogFinder& findCatalog) {
    if (!state().lookup)
        throw std::logic_error("a locale was added before the message lookup was installed");
    state().lookup->addLocale(localeName, findCatalog);
}

void Intl::reset() {
    state() = IntlState{};
}
