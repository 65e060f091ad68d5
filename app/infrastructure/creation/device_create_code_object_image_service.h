#pragma once

#include "domain/creation/create_code_object_image_service.h"
#include "infrastructure/creation/code_image_request.h"

#include <QByteArray>

// Renders records with the zxing-cpp writer into JPEG images at quality 100, each call in its own
// background worker.
class DeviceCreateCodeObjectImageService : public CreateCodeObjectImageService {
public:
    QCoro::Task<QByteArray> execute(std::shared_ptr<const CodeObject> code) override;
    // Draws the symbol on the calling thread, without the JPEG step.
    bool fits(const CodeObject& code) const override;

    // The JPEG bytes of the request's picture, drawn on the calling thread.
    static QByteArray render(const CodeImageRequest& request);
};
