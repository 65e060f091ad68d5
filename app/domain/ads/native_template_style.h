#pragma once

#include <QColor>

// How the network draws a native ad from its medium template.
struct NativeTemplateStyle {
    struct Text {
        QColor textColor;
        QColor backgroundColor;
        bool bold = false;
        int size = 0;

        bool operator==(const Text&) const = default;
    };

    QColor mainBackgroundColor;
    int cornerRadius = 0;
    Text callToAction;
    Text primary;
    Text secondary;
    Text tertiary;

    bool operator==(const NativeTemplateStyle&) const = default;
};
