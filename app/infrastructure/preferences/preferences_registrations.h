#pragma once

class ServiceLocator;

// Registers the local key-value storage, the anonymous installation id and the session kept in it.
void registerPreferences(ServiceLocator& locator);
