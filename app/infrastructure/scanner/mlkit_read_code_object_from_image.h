#pragma once

#include "domain/parsing/code_object_message_factory.h"
#include "domain/scanner/read_code_object_from_image.h"

#include <memory>

// Reads the first code in a picture with the app's code detector and makes its record. The
// picture is decoded on the picture threads as any picture from outside is (ShownPicture), reduced
// when large and turned as its orientation tag says; one that cannot be decoded (no picture, one
// that ends early, or beyond the decoder's limits) is a MalformedImagePickerException.
class MLKitReadCodeObjectFromImage : public ReadCodeObjectFromImage {
public:
    MLKitReadCodeObjectFromImage();

    QCoro::Task<std::shared_ptr<const CodeObject>> execute(QByteArray bytes) override;

private:
    std::shared_ptr<CodeObjectMessageFactory> messageFactory_;
};
