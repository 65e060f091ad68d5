/*
 * Places the scan square: height 800, width 400, inset 40 give topZone 204; target 200 fits under
 * 540, so size 200, centerY 204 + 270 = 474.
 */
#include "ui/scanner/camera_scan_area_layout.h"

#include <algorithm>

CameraScanAreaLayout CameraScanAreaLayout::compute(double height, double width, double topInset) {
    const double target = width / 2;
    const double topZone = topInset + 56 + 108;
    const bool showGuidelines = target <= height - 56 - topZone;
    const double bottomLimit = showGuidelines ? height - 56 : height - 12;
    const double available = std::max(0.0, bottomLimit - topZone);
    return {std::min(target, available), topZone + available / 2, showGuidelines};
}
