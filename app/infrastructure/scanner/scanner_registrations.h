#pragma once

class ServiceLocator;

// Registers the device camera, its platform layer and its one owner, built now; the photo pickers and the
// readers of codes.
void registerScanner(ServiceLocator& locator);
