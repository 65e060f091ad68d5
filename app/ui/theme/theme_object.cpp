#include "ui/theme/theme_object.h"

#include "core/di/service_locator.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/regional_font_families.h"

#include <QQmlEngine>

ThemeObject::ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)) {
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ThemeObject::themeChanged);
    // Japanese and Korean draw with the family of their region.
    RegionalFontFamilies::applyToApplicationFont(Intl::defaultLocale());
    connect(&Localizations::instance(), &Localizations::currentChanged, this, [this] {
        RegionalFontFamilies::applyToApplicationFont(Intl::defaultLocale());
        Q_EMIT themeChanged();
    });
}

QString ThemeObject::fontFamily() const {
    return RegionalFontFamilies::familyFor(current().fontFamily, Intl::defaultLocale());
}

void ThemeObject::exposeToQml() {
    qmlRegisterSingletonType<ThemeObject>("Tivora.Theme", 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new ThemeObject(ServiceLocator::instance().get<ThemeCubit>());
    });
}

bool ThemeObject::dark() const {
    return AppTheme::isDark(cubit_->state().themeMode);
}

const ThemeData& ThemeObject::current() const {
    return dark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
}
