#pragma once

class ServiceLocator;

// Registers the message factory, built now, and the content parsers: a new one at every lookup.
void registerParsing(ServiceLocator& locator);
