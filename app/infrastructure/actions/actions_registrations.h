#pragma once

class ServiceLocator;

// Registers the actions on scanned codes: a new one at every lookup.
void registerActions(ServiceLocator& locator);
