#pragma once

#include "fakes/fake_clock.h"
#include "platform/camera/file_camera_controller.h"
#include "support/wait_for.h"

#include <QStringList>

#include <chrono>

namespace test {

// Has the image-file camera decode each file once, on a picture thread: the cameras opened after
// show it at once, at each turn of the fake clock.
inline bool decodeCameraFiles(const QStringList& paths, FakeClock& clock) {
    for (const QString& path : paths) {
        FileCameraController camera({path}, std::chrono::milliseconds(1));
        const int waiting = clock.pendingDelays();
        waitFor(camera.initialize());
        if (!waitUntil([&] { return clock.pendingDelays() > waiting; }))
            return false;
        waitFor(camera.dispose());
    }
    return true;
}

}  // namespace test
