/*
 * Ties the shared export behaviour to the temporary image store. The constructor only forwards its
 * four services to the base class, and the single override decides where a code's image is looked
 * up.
 */
#pragma once

#include "infrastructure/export/device_export_service.h"

// Exports records kept in memory only, with their temporary image files.
class DeviceInMemoryExportService : public DeviceExportService {
public:
    DeviceInMemoryExportService(std::shared_ptr<ShareAppService> share, std::shared_ptr<PlatformIOProvider> io,
                                std::shared_ptr<CreateCodeObjectImageService> renderer,
                                std::shared_ptr<ErrorLogService> errorLog)
        : DeviceExportService(std::move(share), std::move(io), std::move(renderer), std::move(errorLog)) {}

protected:
    // Gives none when no temporary image was generated for the code.
    std::optional<QString> storedImage(const CodeObject& code) const override;
};
