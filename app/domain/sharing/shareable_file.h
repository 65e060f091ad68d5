#pragma once

#include <QString>

// A file prepared for sharing: its absolute path and the name it is shown under.
struct ShareableFile {
    QString path;
    QString name;

    bool operator==(const ShareableFile&) const = default;
};
