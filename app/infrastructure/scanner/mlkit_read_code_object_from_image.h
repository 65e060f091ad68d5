#pragma once

#include "domain/scanner/read_code_object_from_image.h"

// Reads the first code in a picture with the app's code detector. The picture is decoded in
// memory, turned as its orientation tag says.
class MLKitReadCodeObjectFromImage : public ReadCodeObjectFromImage {
public:
    QCoro::Task<std::optional<ReadCodeResponse>> execute(QByteArray bytes) override;
};
