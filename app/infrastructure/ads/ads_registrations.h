#pragma once

class ServiceLocator;

// Registers the ads: their state, loading and triggers.
void registerAds(ServiceLocator& locator);
