#pragma once

class ServiceLocator;

// Registers the consent screens and the opt-in session.
void registerConsent(ServiceLocator& locator);
