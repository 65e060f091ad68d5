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
    Q_PROPERTY(QColor background READ background NOTIFY themeChanged)
    Q_PROPERTY(QColor text READ text NOTIFY themeChanged)
    // How long a change of theme cross-fades, in milliseconds.
    Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

public:
    explicit ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent = nullptr);

    // Registers the singleton over the container's ThemeCubit.
    static void exposeToQml();

    bool dark() const;
    QString fontFamily() const { return current().fontFamily; }
    QColor primary() const { return current().colors.primary; }
    QColor onPrimary() const { return current().colors.onPrimary; }
    QColor surface() const { return current().colors.surface; }
    QColor onSurface() const { return current().colors.onSurface; }
    QColor surfaceBright() const { return current().colors.surfaceBright; }
    QColor onInverseSurface() const { return current().colors.onInverseSurface; }
    QColor error() const { return current().colors.error; }
    QColor background() const { return current().scaffoldBackground; }
    QColor text() const { return current().text; }
    int changeDuration() const { return 200; }

Q_SIGNALS:
    void themeChanged();

private:
    const ThemeData& current() const;

    std::shared_ptr<ThemeCubit> cubit_;
};
