#pragma once

class ServiceLocator;

// Registers the remote notifications.
void registerNotifications(ServiceLocator& locator);
