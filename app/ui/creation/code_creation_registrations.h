#pragma once

class ServiceLocator;

// Registers the creation screens' state holders and the colour sheet.
void registerCodeCreation(ServiceLocator& locator);
