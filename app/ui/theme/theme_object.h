/*
 * Declares the theme object the screens read. Each Q_PROPERTY forwards to one field of the current
 * ThemeData through current(), and every property but changeDuration notifies through
 * themeChanged, so a single emission makes QML reread them all. The colour getters are inline
 * forwarders into ColorScheme or ThemeData; the component themes are QVariantMaps built in the
 * implementation. The object keeps no copy of a theme, only the shared cubit and the alwaysDark
 * flag.
 */
#pragma once

#include "application/settings/theme_cubit.h"
#include "ui/theme/theme_data.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>

#include <memory>

// The theme the screens draw with, as the QML singleton `Theme`: the light or dark look by the
// theme mode of the shared ThemeCubit, or by the platform's palette when it follows the system.
// `DarkTheme` is the dark look whatever the mode, for screens built dark (the camera).
class ThemeObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY themeChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY themeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY themeChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY themeChanged)
    Q_PROPERTY(QColor surfaceBright READ surfaceBright NOTIFY themeChanged)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY themeChanged)
    Q_PROPERTY(QColor error READ error NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY themeChanged)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY themeChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY themeChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY themeChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY themeChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY themeChanged)
    Q_PROPERTY(QColor surfaceDim READ surfaceDim NOTIFY themeChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY themeChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY themeChanged)
    Q_PROPERTY(QColor bottomSheetBackground READ bottomSheetBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor inputBorder READ inputBorder NOTIFY themeChanged)
    Q_PROPERTY(QColor hint READ hint NOTIFY themeChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY themeChanged)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY themeChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY themeChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY themeChanged)
    Q_PROPERTY(QColor surfaceTint READ surfaceTint NOTIFY themeChanged)
    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY themeChanged)
    // Styles by role ("bodyMedium", ...), each {pixelSize, weight, color, letterSpacing}.
    Q_PROPERTY(QVariantMap textTheme READ textTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap primaryTextTheme READ primaryTextTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap dialogTheme READ dialogTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap elevatedButtonTheme READ elevatedButtonTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap outlinedButtonTheme READ outlinedButtonTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap textButtonTheme READ textButtonTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap bottomSheetTheme READ bottomSheetTheme NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap inputDecorationTheme READ inputDecorationTheme NOTIFY themeChanged)
    Q_PROPERTY(QColor background READ background NOTIFY themeChanged)
    Q_PROPERTY(QColor text READ text NOTIFY themeChanged)
    // How long a change of theme cross-fades, in milliseconds.
    Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

public:
    // Both singletons are created with no parent; alwaysDark is fixed for the object's lifetime.
    explicit ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent = nullptr, bool alwaysDark = false);

    // Registers the two singletons over the container's ThemeCubit.
    static void exposeToQml();

    // True when alwaysDark_ is set or AppTheme::isDark judges the cubit's current theme mode dark.
    bool dark() const;
    // The theme's family, falling back to the regional one in Japanese and Korean.
    QString fontFamily() const;
    // Each colour reads current() at the call, so its value follows the mode without any refresh
    // step.
    QColor primary() const { return current().colors.primary; }
    QColor onPrimary() const { return current().colors.onPrimary; }
    QColor surface() const { return current().colors.surface; }
    QColor onSurface() const { return current().colors.onSurface; }
    QColor surfaceBright() const { return current().colors.surfaceBright; }
    QColor onInverseSurface() const { return current().colors.onInverseSurface; }
    QColor error() const { return current().colors.error; }
    QColor primaryContainer() const { return current().colors.primaryContainer; }
    QColor secondary() const { return current().colors.secondary; }
    QColor onSecondary() const { return current().colors.onSecondary; }
    QColor secondaryContainer() const { return current().colors.secondaryContainer; }
    QColor onError() const { return current().colors.onError; }
    QColor surfaceContainer() const { return current().colors.surfaceContainer; }
    QColor onSurfaceVariant() const { return current().colors.onSurfaceVariant; }
    QColor outline() const { return current().colors.outline; }
    QColor outlineVariant() const { return current().colors.outlineVariant; }
    QColor surfaceDim() const { return current().colors.surfaceDim; }
    QColor scrim() const { return current().colors.scrim; }
    QColor inverseSurface() const { return current().colors.inverseSurface; }
    QColor onPrimaryContainer() const { return current().colors.onPrimaryContainer; }
    QColor tertiary() const { return current().colors.tertiary; }
    QColor onTertiary() const { return current().colors.onTertiary; }
    QColor tertiaryContainer() const { return current().colors.tertiaryContainer; }
    QColor errorContainer() const { return current().colors.errorContainer; }
    QColor shadow() const { return current().colors.shadow; }
    QColor inversePrimary() const { return current().colors.inversePrimary; }
    QColor surfaceTint() const { return current().colors.surfaceTint; }
    // Taken from ThemeData itself, not from its ColorScheme, like the getters below that skip
    // colors.
    QColor appBarBackground() const { return current().appBarBackground; }
    // Each map is built anew on every read from the theme of that moment.
    QVariantMap textTheme() const;
    QVariantMap primaryTextTheme() const;
    QVariantMap dialogTheme() const;
    QVariantMap elevatedButtonTheme() const;
    QVariantMap outlinedButtonTheme() const;
    QVariantMap textButtonTheme() const;
    QVariantMap bottomSheetTheme() const;
    QVariantMap inputDecorationTheme() const;
    // ThemeData's own field, kept apart from the background inside bottomSheetTheme.
    QColor bottomSheetBackground() const { return current().bottomSheetBackground; }
    QColor inputBorder() const { return current().inputBorder; }
    QColor hint() const { return current().hint; }
    // The scaffold background of the current theme.
    QColor background() const { return current().scaffoldBackground; }
    QColor text() const { return current().text; }
    // A fixed 200 ms; the property is CONSTANT, so themeChanged does not cover it.
    int changeDuration() const { return 200; }

Q_SIGNALS:
    // Emitted on cubit state changes, locale changes and, in system mode, palette changes.
    void themeChanged();

protected:
    // In system mode a change of the platform's palette re-themes at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Chooses between the dark and light theme on every call.
    const ThemeData& current() const;

    // Shared with the service locator and with the other singleton.
    std::shared_ptr<ThemeCubit> cubit_;
    bool alwaysDark_ = false;
};
