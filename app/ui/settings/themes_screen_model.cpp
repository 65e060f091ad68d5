/*
 * Backs the theme screen. The mode is read from the ThemeCubit, and a choice is first written to
 * local storage under THEME_KEY and applied to the cubit only after the save succeeds. The
 * analytics event is sent at once, whatever the outcome of the save.
 */
#include "ui/settings/themes_screen_model.h"

#include "application/settings/theme_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "domain/preferences/local_storage_service.h"
#include "ui/utilities/preference_save_notice.h"

namespace {

// System, and any value not listed, maps to "System" in analytics.
QString analyticsName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::light:
        return QStringLiteral("Light");
    case ThemeMode::dark:
        return QStringLiteral("Dark");
    case ThemeMode::system:
        break;
    }
    return QStringLiteral("System");
}

}  // namespace

ThemesScreenModel::ThemesScreenModel(QObject* parent) : QObject(parent) {
    auto& locator = ServiceLocator::instance();
    cubit_ = locator.get<ThemeCubit>();
    analytics_ = locator.get<AnalyticsService>();
    storage_ = locator.get<LocalStorageService>();
    // The cubit's state change is what tells QML the mode changed, so a tile moves only once the
    // choice is applied.
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ThemesScreenModel::modeChanged);
}

QString ThemesScreenModel::mode() const {
    return themeModeName(cubit_->state().themeMode);
}

void ThemesScreenModel::changeTheme(const QString& name) {
    const ThemeMode mode = themeModeFromName(name);
    startDetached(storeThenApply(storage_, cubit_, mode));
    startDetached(analytics_->logEvent(QStringLiteral("select_theme"),
                                       ValueMap{{QStringLiteral("theme_options"), analyticsName(mode)}}));
}

QCoro::Task<> ThemesScreenModel::storeThenApply(std::shared_ptr<LocalStorageService> storage,
                                                std::shared_ptr<ThemeCubit> cubit, ThemeMode mode) {
    // A theme that was not stored would last only until the next start.
    const bool saved =
        co_await PreferenceSaveNotice::saved(storage->write(QStringLiteral("THEME_KEY"), Value(themeModeName(mode))));
    // A failed save leaves the cubit, and so the selected tile, on the previous mode.
    if (saved)
        cubit->setValue(mode);
}
