#pragma once

class ServiceLocator;

// Registers the product lookup of retail barcodes.
void registerProducts(ServiceLocator& locator);
