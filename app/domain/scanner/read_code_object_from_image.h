#pragma once

#include "domain/scanner/read_code_response.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

// Reads the first code in a picture given as the bytes of an image file. Nothing when the
// picture holds no code or cannot be decoded.
class ReadCodeObjectFromImage {
public:
    virtual ~ReadCodeObjectFromImage() = default;
    virtual QCoro::Task<std::optional<ReadCodeResponse>> execute(QByteArray bytes) = 0;
};
