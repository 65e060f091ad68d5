#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace test {

struct HostilePicture {
    const char* name;
    QByteArray bytes;
};

// Files named as pictures that every road reading a picture from outside refuses, one row each:
// other kinds, drawings, pictures that end early or claim too much. The drawings name the named
// pipe at `pipePath`, which must never be opened.
QList<HostilePicture> hostilePictures(const QString& pipePath);

}  // namespace test
