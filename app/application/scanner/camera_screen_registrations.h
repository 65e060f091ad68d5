#pragma once

class ServiceLocator;

// The scanner tab's state holders (a new one per screen) and the haptics they play.
void registerCameraScreen(ServiceLocator& locator);
