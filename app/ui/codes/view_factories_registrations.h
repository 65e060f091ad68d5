#pragma once

class ServiceLocator;

// The view record factories, as eager singletons that fetch nothing when built.
void registerViewFactories(ServiceLocator& locator);
