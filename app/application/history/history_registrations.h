#pragma once

class ServiceLocator;

// The history's state holder: a new one at each lookup.
void registerHistory(ServiceLocator& locator);
