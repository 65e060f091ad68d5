#pragma once

class ServiceLocator;

// What the screen utilities look up: the link opener with its scheme allow-list.
void registerUtilities(ServiceLocator& locator);
