#pragma once

class ServiceLocator;

// Registers the ticket recognition and the winning-numbers lookup.
void registerLottery(ServiceLocator& locator);
