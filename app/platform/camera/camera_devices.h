#pragma once

#include "platform/camera/camera_description.h"
#include "platform/camera/camera_device.h"

#include <QList>

#include <memory>

// The cameras that Qt Multimedia finds on this machine, in libTivoraMultimedia.so.
class CameraDevices {
public:
    virtual ~CameraDevices() = default;

    virtual QList<CameraDescription> list() const = 0;
    // The camera of that id; one that is not connected when there is none.
    virtual std::unique_ptr<CameraDevice> find(const QByteArray& id) const = 0;
    // Whether the camera that would be opened (the back one, else the first) has a torch.
    virtual bool hasTorch() const = 0;
};
