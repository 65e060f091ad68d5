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
    return AppTheme::isDark(cubit_->state().themeMode);
}

const ThemeData& ThemeObject::current() const {
    return dark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
}
