#pragma once

#include "application/settings/theme_cubit.h"
#include "ui/theme/theme_data.h"

#include <QColor>
#include <QObject>

#include <memory>

// The theme the screens draw with, as the QML singleton `Theme`: the light or dark look by the
// theme mode of the shared ThemeCubit.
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
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY themeChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY themeChanged)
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
    Q_PROPERTY(QColor background READ background NOTIFY themeChanged)
    Q_PROPERTY(QColor text READ text NOTIFY themeChanged)
    // How long a change of theme cross-fades, in milliseconds.
    Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

public:
    explicit ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent = nullptr);

    // Registers the singleton over the container's ThemeCubit.
    static void exposeToQml();

    bool dark() const;
    // The theme's family, falling back to the regional one in Japanese and Korean.
    QString fontFamily() const;
    QColor primary() const { return current().colors.primary; }
    QColor onPrimary() const { return current().colors.onPrimary; }
    QColor surface() const { return current().colors.surface; }
    QColor onSurface() const { return current().colors.onSurface; }
    QColor surfaceBright() const { return current().colors.surfaceBright; }
    QColor onInverseSurface() const { return current().colors.onInverseSurface; }
    QColor error() const { return current().colors.error; }
    QColor primaryContainer() const { return current().colors.primaryContainer; }
    QColor onPrimaryContainer() const { return current().colors.onPrimaryContainer; }
    QColor shadow() const { return current().colors.shadow; }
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
    QColor bottomSheetBackground() const { return current().bottomSheetBackground; }
    QColor inputBorder() const { return current().inputBorder; }
    QColor hint() const { return current().hint; }
    QColor background() const { return current().scaffoldBackground; }
    QColor text() const { return current().text; }
    int changeDuration() const { return 200; }

Q_SIGNALS:
    void themeChanged();

private:
    const ThemeData& current() const;

    std::shared_ptr<ThemeCubit> cubit_;
};
