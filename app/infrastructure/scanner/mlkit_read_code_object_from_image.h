#pragma once

#include "domain/parsing/code_object_message_factory.h"
#include "domain/scanner/read_code_object_from_image.h"

#include <memory>

// Reads the first code in a picture with the app's code detector and makes its record. The
// picture is decoded in memory, turned as its orientation tag says; one that cannot be decoded
// (no picture, or beyond the decoder's size limit) is a MalformedImagePickerException.
class MLKitReadCodeObjectFromImage : public ReadCodeObjectFromImage {
public:
    MLKitReadCodeObjectFromImage();

    QCoro::Task<std::shared_ptr<const CodeObject>> execute(QByteArray bytes) override;

private:
    std::shared_ptr<CodeObjectMessageFactory> messageFactory_;
};
