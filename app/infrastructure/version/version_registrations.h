#pragma once

class ServiceLocator;

// Registers the store's version lookup and the update check.
void registerVersion(ServiceLocator& locator);
