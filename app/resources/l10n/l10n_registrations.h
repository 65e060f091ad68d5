#pragma once

class ServiceLocator;

// Registers the messages of the locale loaded last: looked up only once the first locale is loaded.
void registerL10n(ServiceLocator& locator);
