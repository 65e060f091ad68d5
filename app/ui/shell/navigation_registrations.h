#pragma once

class ServiceLocator;

// Registers the route observer of the navigator, built now.
void registerNavigation(ServiceLocator& locator);
