/*
 * Gives the folder for still pictures: the camera subfolder of the current run's folder.
 */
#include "platform/camera/camera_picture_folder.h"

#include "platform/files/run_folder.h"

QString cameraPictureFolder() {
    return RunFolder::current().subFolder(QStringLiteral("camera"));
}
