#include "ui/utilities/utilities_registrations.h"

#include "core/di/service_locator.h"
#include "platform/links/desktop_link_opener.h"

void registerUtilities(ServiceLocator& locator) {
    locator.registerFactory<LinkOpener>([] { return std::make_shared<DesktopLinkOpener>(); });
}
