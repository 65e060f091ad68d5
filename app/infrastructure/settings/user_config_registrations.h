#pragma once

class ServiceLocator;

// Registers the user configuration, read from the local storage.
void registerUserConfig(ServiceLocator& locator);
