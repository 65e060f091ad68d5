#pragma once

#include <chrono>

class ServiceLocator;

// Registers the backend's callable functions, over either transport; a callable function gets
// no more than the time limit to answer.
void registerBackend(ServiceLocator& locator, std::chrono::milliseconds callableTimeLimit = std::chrono::seconds(60));
