/*
 * Registers one shared instance each of the code view factory and the product view factory with
 * the given locator.
 */
#include "ui/codes/view_factories_registrations.h"

#include "core/di/service_locator.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/products/view_product_factory.h"

void registerViewFactories(ServiceLocator& locator) {
    locator.registerSingleton(std::make_shared<ViewCodeObjectFactory>());
    locator.registerSingleton(std::make_shared<ViewProductFactory>());
}
