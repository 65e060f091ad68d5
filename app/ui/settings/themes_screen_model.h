#pragma once

#include "application/settings/theme_mode.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class AnalyticsService;
class LocalStorageService;
class ThemeCubit;

// The theme screen for QML over the shared ThemeCubit: the chosen mode by name ("system",
// "light", "dark") and the choice of a tile.
class ThemesScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)

public:
    explicit ThemesScreenModel(QObject* parent = nullptr);

    QString mode() const;

    // Stores the choice and, once it is stored, applies it (the selected tile too); logs it.
    Q_INVOKABLE void changeTheme(const QString& mode);

Q_SIGNALS:
    void modeChanged();

private:
    static QCoro::Task<> storeThenApply(std::shared_ptr<LocalStorageService> storage, std::shared_ptr<ThemeCubit> cubit,
                                        ThemeMode mode);

    std::shared_ptr<ThemeCubit> cubit_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<LocalStorageService> storage_;
};
