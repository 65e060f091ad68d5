/*
 * Holds the context applied on each thread, and reads the messages and product factory from it,
 * else from the service locator.
 */
#include "ui/codes/view_build_context.h"

#include "core/di/service_locator.h"
#include "resources/l10n/s.h"
#include "ui/products/view_product_factory.h"

// Null on each thread until within() applies a context; Applied restores the outer pointer when it
// ends, so nested contexts unwind correctly.
thread_local const ViewBuildContext* ViewBuildContext::current_ = nullptr;

ViewBuildContext ViewBuildContext::fromContainer() {
    ViewBuildContext context;
    context.messages_ = ServiceLocator::instance().get<S>();
    context.products_ = ServiceLocator::instance().get<ViewProductFactory>();
    return context;
}

std::shared_ptr<S> ViewBuildContext::messages() {
    return current_ ? current_->messages_ : ServiceLocator::instance().get<S>();
}

std::shared_ptr<ViewProductFactory> ViewBuildContext::products() {
    return current_ ? current_->products_ : ServiceLocator::instance().get<ViewProductFactory>();
}
