#pragma once

class ServiceLocator;

// Registers the permission checks.
void registerPermissions(ServiceLocator& locator);
