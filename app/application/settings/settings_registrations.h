#pragma once

class ServiceLocator;

// Registers the theme setting.
void registerSettings(ServiceLocator& locator);
