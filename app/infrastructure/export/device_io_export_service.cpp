/*
 * Looks up a code's image in the IO image repository and gives its path only when that repository
 * marks it as generated.
 */
#include "infrastructure/export/device_io_export_service.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/io_image_code_object_repository.h"

std::optional<QString> DeviceIOExportService::storedImage(const CodeObject& code) const {
    if (!IOImageCodeObjectRepository::isGenerated(*io_, code.id()))
        return std::nullopt;
    return IOImageCodeObjectRepository::getPath(*io_, code.id());
}
