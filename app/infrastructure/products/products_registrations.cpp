/*
 * Registers a factory that builds the barcode product lookup from services already in the locator,
 * using the platform's cached path as its temporary directory and the default picture limits.
 */
#include "infrastructure/products/products_registrations.h"

#include "core/di/service_locator.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/storage/platform_io_provider.h"

void registerProducts(ServiceLocator& locator) {
    // The locator is captured by reference, so it must outlive every call of the factory.
    locator.registerFactory<RetrieveProductFromBarcode>([&locator] {
        return std::make_shared<FirebaseRetrieveProductFromBarcode>(
            locator.get<FunctionService>(), locator.get<AnonymousInstallationId>()->value(),
            locator.get<LocalStorageService>(), locator.get<AnalyticsService>(),
            locator.get<PlatformIOProvider>()->cachedPath());
    });
}
