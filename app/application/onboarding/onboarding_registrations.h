#pragma once

class ServiceLocator;

// Registers the onboarding's state holder.
void registerOnboarding(ServiceLocator& locator);
