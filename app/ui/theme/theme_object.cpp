#include "ui/theme/theme_object.h"

#include "core/di/service_locator.h"
#include "ui/theme/app_theme.h"

#include <QQmlEngine>

ThemeObject::ThemeObject(std::shared_ptr<ThemeCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)) {
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ThemeObject::themeChanged);
}

void ThemeObject::exposeToQml() {
    qmlRegisterSingletonType<ThemeObject>("Tivora.Theme", 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new ThemeObject(ServiceLocator::instance().get<ThemeCubit>());
    });
}

bool ThemeObject::dark() const {
    switch (cubit_->state().themeMode) {
    case ThemeMode::light:
        return false;
    case ThemeMode::dark:
        return true;
    case ThemeMode::system:
        break;
    }
    return AppTheme::platformIsDark();
}

const ThemeData& ThemeObject::current() const {
    return dark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
}
