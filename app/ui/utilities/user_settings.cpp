/*
 * Looks up the user configuration service through the service locator and forwards its answer.
 */
#include "ui/utilities/user_settings.h"

#include "core/di/service_locator.h"
#include "domain/settings/get_user_config_service.h"

bool UserSettings::isRecordEnabled() {
    return ServiceLocator::instance().get<GetUserConfigService>()->isRecordEnabled();
}
