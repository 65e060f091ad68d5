#pragma once

class ServiceLocator;

// Registers the backend's callable functions, over either transport.
void registerBackend(ServiceLocator& locator);
