/*
 * Backs the QML theme singletons. Each getter resolves the light or dark ThemeData afresh through
 * current() and turns its structs into QVariantMaps keyed as the screens read them. themeChanged
 * is the one notice for all of it: it fires when the cubit's state changes, when the locale
 * changes (after the application font is reapplied) and when the platform palette changes while
 * the mode follows the system. exposeToQml loads the bundled fonts and registers both singletons
 * over the same ThemeCubit from the service locator.
 */
#include "ui/theme/theme_object.h"

#include "core/di/service_locator.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/regional_font_families.h"

#include "ui/theme/bundled_fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>

namespace {

// The family is not part of a style; screens take it from the fontFamily property. Every style
// carries the same letter spacing.
QVariantMap styleMap(const TextStyleData& style) {
    return {{QStringLiteral("pixelSize"), style.size},
            {QStringLiteral("weight"), style.weight},
            {QStringLiteral("color"), style.color},
            {QStringLiteral("letterSpacing"), themeLetterSpacing}};
}

// The keys match TextThemeData's member names; a role added there needs its key here as well.
QVariantMap textThemeMap(const TextThemeData& theme) {
    return {{QStringLiteral("displayLarge"), styleMap(theme.displayLarge)},
            {QStringLiteral("displayMedium"), styleMap(theme.displayMedium)},
            {QStringLiteral("displaySmall"), styleMap(theme.displaySmall)},
            {QStringLiteral("headlineLarge"), styleMap(theme.headlineLarge)},
            {QStringLiteral("headlineMedium"), styleMap(theme.headlineMedium)},
            {QStringLiteral("headlineSmall"), styleMap(theme.headlineSmall)},
            {QStringLiteral("titleLarge"), styleMap(theme.titleLarge)},
            {QStringLiteral("bodyLarge"), styleMap(theme.bodyLarge)},
            {QStringLiteral("bodyMedium"), styleMap(theme.bodyMedium)},
            {QStringLiteral("bodySmall"), styleMap(theme.bodySmall)},
            {QStringLiteral("labelLarge"), styleMap(theme.labelLarge)},
            {QStringLiteral("labelSmall"), styleMap(theme.labelSmall)}};
}

// Values pass through unchanged, so an animationDuration of -1 reaches QML as -1.
QVariantMap buttonMap(const ButtonThemeData& button) {
    return {{QStringLiteral("background"), button.background},
            {QStringLiteral("foreground"), button.foreground},
            {QStringLiteral("border"), button.border},
            {QStringLiteral("borderWidth"), button.borderWidth},
            {QStringLiteral("minimumHeight"), button.minimumHeight},
            {QStringLiteral("radius"), button.radius},
            {QStringLiteral("animationDuration"), button.animationDuration}};
}

}  // namespace

ThemeObject::ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent, bool alwaysDark)
    : QObject(parent), cubit_(std::move(cubit)), alwaysDark_(alwaysDark) {
    // The cubit's signal is forwarded as themeChanged, and every property shares that one signal.
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ThemeObject::themeChanged);
    // Filtering the application object is how ApplicationPaletteChange reaches eventFilter; each
    // instance installs its own filter.
    QCoreApplication::instance()->installEventFilter(this);
    // Japanese and Korean draw with the family of their region.
    RegionalFontFamilies::applyToApplicationFont(Intl::defaultLocale());
    // The font is reapplied before the signal, so the application font already has the new
    // locale's fallback when screens reread fontFamily.
    connect(&Localizations::instance(), &Localizations::currentChanged, this, [this] {
        RegionalFontFamilies::applyToApplicationFont(Intl::defaultLocale());
        Q_EMIT themeChanged();
    });
}

// Calls familyFor on each read, which also registers the bundled font and the alias's
// substitutions for the current locale.
QString ThemeObject::fontFamily() const {
    return RegionalFontFamilies::familyFor(current().fontFamily, Intl::defaultLocale());
}

// Fonts are loaded before registration, ahead of the first use of either singleton.
void ThemeObject::exposeToQml() {
    BundledFonts::load();
    qmlRegisterSingletonType<ThemeObject>("Tivora.Theme", 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new ThemeObject(ServiceLocator::instance().get<ThemeCubit>());
    });
    // Same cubit as Theme, but alwaysDark makes dark() true whatever the mode.
    qmlRegisterSingletonType<ThemeObject>("Tivora.Theme", 1, 0, "DarkTheme", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new ThemeObject(ServiceLocator::instance().get<ThemeCubit>(), nullptr, true);
    });
}

bool ThemeObject::dark() const {
    return alwaysDark_ || AppTheme::isDark(cubit_->state().themeMode);
}

// Returns a reference to one of AppTheme's two themes, chosen at each call; nothing is cached
// here.
const ThemeData& ThemeObject::current() const {
    return dark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
}

// Only system mode reacts: the light and dark modes do not depend on the palette. The event is
// passed on and never consumed.
bool ThemeObject::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
        cubit_->state().themeMode == ThemeMode::system)
        Q_EMIT themeChanged();
    return QObject::eventFilter(watched, event);
}

QVariantMap ThemeObject::textTheme() const {
    return textThemeMap(current().textTheme);
}

QVariantMap ThemeObject::primaryTextTheme() const {
    return textThemeMap(current().primaryTextTheme);
}

QVariantMap ThemeObject::dialogTheme() const {
    const DialogThemeData& dialog = current().dialog;
    // The title and content styles are nested maps in the same form as textTheme's entries.
    return {{QStringLiteral("background"), dialog.background},
            {QStringLiteral("radius"), dialog.radius},
            {QStringLiteral("title"), styleMap(dialog.title)},
            {QStringLiteral("content"), styleMap(dialog.content)}};
}

QVariantMap ThemeObject::elevatedButtonTheme() const {
    return buttonMap(current().elevatedButton);
}

QVariantMap ThemeObject::outlinedButtonTheme() const {
    return buttonMap(current().outlinedButton);
}

QVariantMap ThemeObject::textButtonTheme() const {
    return buttonMap(current().textButton);
}

QVariantMap ThemeObject::bottomSheetTheme() const {
    const BottomSheetThemeData& sheet = current().bottomSheet;
    return {{QStringLiteral("background"), sheet.background},
            {QStringLiteral("modalBarrier"), sheet.modalBarrier},
            {QStringLiteral("topRadius"), sheet.topRadius}};
}

QVariantMap ThemeObject::inputDecorationTheme() const {
    const InputDecorationThemeData& input = current().inputDecoration;
    return {{QStringLiteral("radius"), input.radius},
            {QStringLiteral("borderWidth"), input.borderWidth},
            {QStringLiteral("gapPadding"), input.gapPadding},
            {QStringLiteral("focusedBorder"), input.focusedBorder},
            {QStringLiteral("enabledBorder"), input.enabledBorder},
            {QStringLiteral("disabledBorder"), input.disabledBorder},
            {QStringLiteral("hint"), styleMap(input.hint)},
            {QStringLiteral("horizontalPadding"), input.horizontalPadding},
            {QStringLiteral("verticalPadding"), input.verticalPadding}};
}
