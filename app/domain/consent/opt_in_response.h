#pragma once

#include <QString>

// The answer to the tracking prompt; stored by its index, logged by its name.
enum class OptInResponse { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

QString toString(OptInResponse response);
