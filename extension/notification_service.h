#pragma once

#include "braze_notification_service.h"

// The extension's principal class. All its behaviour comes from the notification component.
class NotificationService final : public BrazeNotificationService {
    Q_OBJECT
};
