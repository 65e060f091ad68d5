/*
 * Answers a code's temporary image path only when the temporary image repository reports that
 * code's image as generated.
 */
#include "infrastructure/export/device_in_memory_export_service.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"

std::optional<QString> DeviceInMemoryExportService::storedImage(const CodeObject& code) const {
    if (!TempImageCodeObjectRepository::isGenerated(*io_, code.id()))
        return std::nullopt;
    return TempImageCodeObjectRepository::getPath(*io_, code.id());
}
