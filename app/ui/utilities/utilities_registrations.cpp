/*
 * Registers a factory for the link opener, then starts the damaged-box notice on the box provider.
 */
#include "ui/utilities/utilities_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/storage/box_provider.h"
#include "platform/links/desktop_link_opener.h"
#include "ui/utilities/set_aside_store_notice.h"

void registerUtilities(ServiceLocator& locator) {
    locator.registerFactory<LinkOpener>([] { return std::make_shared<DesktopLinkOpener>(); });
    // The box provider must already be registered here, since it is fetched and dereferenced at
    // once.
    SetAsideStoreNotice::watch(*locator.get<BoxProvider>());
}
