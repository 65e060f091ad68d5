#pragma once

#include <QString>

// The folder inside the app's own cache where still pictures are written; created on demand.
QString cameraPictureFolder();
