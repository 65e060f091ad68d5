#pragma once

class ServiceLocator;

// The rating prompt: the service, the store's review prompt and the rating modal.
void registerRating(ServiceLocator& locator);
