#pragma once

#include <QString>
#include <QStringList>

// Copies of the files the user took from a share sheet (copied or opened in another app). The
// callers delete their own files once the sheet closes, but a paste or the other app reads the
// file later: the copies stay in the run's own folder until the app ends.
class HandedFiles {
public:
    // The kept copies' paths, in order, each under its original name; empty when a copy failed.
    static QStringList keep(const QStringList& paths);
};
