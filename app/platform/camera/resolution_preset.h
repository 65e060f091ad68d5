#pragma once

#include <QSize>

// The frame size a camera is opened with; the camera takes its nearest format.
enum class ResolutionPreset { low, medium, high, veryHigh };

namespace ResolutionPresets {
QSize frameSize(ResolutionPreset preset);
}
