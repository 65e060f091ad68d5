#pragma once

class ServiceLocator;

// The preference-backed values shared by several features: the anonymous installation id.
void registerPreferences(ServiceLocator& locator);
