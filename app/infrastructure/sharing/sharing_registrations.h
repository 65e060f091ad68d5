#pragma once

class ServiceLocator;

// Registers sharing the app, through one service built now.
void registerSharing(ServiceLocator& locator);
