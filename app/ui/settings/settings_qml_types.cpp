/*
 * Registers five view-model types with QML at version 1.0: the settings, themes and licences
 * models under Tivora.Settings, and the help and contact models under Tivora.Help. It must run
 * before QML imports either module.
 */
#include "ui/settings/settings_qml_types.h"

#include "ui/help/contact_screen_model.h"
#include "ui/help/help_screen_model.h"
#include "ui/settings/oss_licenses_model.h"
#include "ui/settings/settings_screen_model.h"
#include "ui/settings/themes_screen_model.h"

#include <QQmlEngine>

void exposeSettingsToQml() {
    qmlRegisterType<SettingsScreenModel>("Tivora.Settings", 1, 0, "SettingsScreenModel");
    qmlRegisterType<ThemesScreenModel>("Tivora.Settings", 1, 0, "ThemesScreenModel");
    qmlRegisterType<OssLicensesModel>("Tivora.Settings", 1, 0, "OssLicensesModel");
    qmlRegisterType<HelpScreenModel>("Tivora.Help", 1, 0, "HelpScreenModel");
    qmlRegisterType<ContactScreenModel>("Tivora.Help", 1, 0, "ContactScreenModel");
}
