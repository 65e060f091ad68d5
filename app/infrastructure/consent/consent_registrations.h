#pragma once

class ServiceLocator;

// Registers the consent services.
void registerConsent(ServiceLocator& locator);
