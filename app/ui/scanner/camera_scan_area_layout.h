#pragma once

// Where the scan square sits in the area above the control panel.
struct CameraScanAreaLayout {
    double size = 0;
    double centerY = 0;
    bool showGuidelines = false;

    // From the area's height, the screen's width and the top safe-area inset: half the width when
    // it fits below the top zone with room for the guideline text, else what is left down to 12
    // above the panel, without the text.
    static CameraScanAreaLayout compute(double height, double width, double topInset);

    bool operator==(const CameraScanAreaLayout& other) const = default;
};
