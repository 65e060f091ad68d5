#pragma once

// Makes the view models of the settings, theme, licence, help and contact screens known to QML.
void exposeSettingsToQml();
