#pragma once

class ServiceLocator;

// Registers the local key-value storage and the session kept in it.
void registerPreferences(ServiceLocator& locator);
