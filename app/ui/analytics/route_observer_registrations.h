#pragma once

class ServiceLocator;

// Registers the analytics observers of the router's navigators.
void registerRouteObservers(ServiceLocator& locator);
