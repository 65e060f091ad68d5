#pragma once

class ServiceLocator;

// Registers the outside-service adapters: factories that answer the process-wide instance.
void registerOutsideServices(ServiceLocator& locator);
