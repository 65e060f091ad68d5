#pragma once

class ServiceLocator;

// Registers the error log, the analytics and the attribution.
void registerAnalytics(ServiceLocator& locator);
