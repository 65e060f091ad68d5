#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>

class CodeObject;

// The record of the first code in a picture given as the bytes of an image file; null when the
// picture holds no code, MalformedImagePickerException when it cannot be decoded.
class ReadCodeObjectFromImage {
public:
    virtual ~ReadCodeObjectFromImage() = default;
    virtual QCoro::Task<std::shared_ptr<const CodeObject>> execute(QByteArray bytes) = 0;
};
