#pragma once

#include "domain/permissions/permission_service.h"

namespace test {

// Grants or refuses every access, as the test sets it.
class FixedPermissionService : public PermissionService {
public:
    explicit FixedPermissionService(bool granted = true) : granted(granted) {}

    QCoro::Task<bool> hasCameraPermission() override { co_return granted; }
    QCoro::Task<bool> requestCameraPermission() override { co_return granted; }
    QCoro::Task<bool> hasContactsPermission() override { co_return granted; }
    QCoro::Task<bool> hasCalendarPermission() override { co_return granted; }

    bool granted;
};

}  // namespace test
