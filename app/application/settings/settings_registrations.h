#pragma once

class ServiceLocator;

// Registers the theme setting.
void registerSettings(ServiceLocator& locator);
// Registers the state holders and companions of the settings, help and contact screens.
void registerSettingsScreens(ServiceLocator& locator);
