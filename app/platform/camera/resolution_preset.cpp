/*
 * Maps each preset to the frame size requested from the camera, in pixels.
 */
#include "platform/camera/resolution_preset.h"

namespace ResolutionPresets {

QSize frameSize(ResolutionPreset preset) {
    switch (preset) {
    case ResolutionPreset::low:
        return {352, 288};
    case ResolutionPreset::medium:
        return {640, 480};
    case ResolutionPreset::high:
        return {1280, 720};
    case ResolutionPreset::veryHigh:
        return {1920, 1080};
    }
    // Reached only by a value outside the enum, which gets the high preset's size.
    return {1280, 720};
}

}  // namespace ResolutionPresets
