#pragma once

class ServiceLocator;

// Registers the images of created codes.
void registerCreation(ServiceLocator& locator);
