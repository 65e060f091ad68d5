#pragma once

class ServiceLocator;

// Registers the connectivity check.
void registerConnectivity(ServiceLocator& locator);
