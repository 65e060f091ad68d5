#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// One picture chosen by the user from the photo library. Nothing when the user cancels;
// MalformedImagePickerException when the chosen picture has no bytes.
class ImagePickerService {
public:
    virtual ~ImagePickerService() = default;

    virtual QCoro::Task<std::optional<QByteArray>> execute() = 0;
    virtual QCoro::Task<std::optional<QString>> executeWithPath() = 0;
};
