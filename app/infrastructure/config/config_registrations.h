#pragma once

class ServiceLocator;

// Registers the app configuration, remote with local defaults.
void registerConfig(ServiceLocator& locator);
