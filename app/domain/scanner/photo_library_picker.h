#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The system's photo picker: the path of the picture the user chose, nothing when cancelled.
class PhotoLibraryPicker {
public:
    virtual ~PhotoLibraryPicker() = default;
    virtual QCoro::Task<std::optional<QString>> pickImage() = 0;
};
