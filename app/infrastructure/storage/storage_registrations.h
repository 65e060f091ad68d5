#pragma once

class ServiceLocator;

// Registers the record store: its record factories, built now, its files and its repositories.
void registerStorage(ServiceLocator& locator);
