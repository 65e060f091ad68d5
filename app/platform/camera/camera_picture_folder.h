#pragma once

#include <QString>

// The folder where still pictures are written: in the run's own folder, readable by the user
// only and removed with it, so that a ticket photo never outlives the run that took it.
QString cameraPictureFolder();
