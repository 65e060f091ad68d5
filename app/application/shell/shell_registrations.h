#pragma once

class ServiceLocator;

// Registers the main screen and the start-up services.
void registerShell(ServiceLocator& locator);
