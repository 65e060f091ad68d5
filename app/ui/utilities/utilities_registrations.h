#pragma once

class ServiceLocator;

// What the screen utilities look up: the link opener with its scheme allow-list; and the notice
// of a damaged record box set aside.
void registerUtilities(ServiceLocator& locator);
