#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A folder of this process's own under the app's cache folder, readable by the user only, for
// files that live no longer than the run: export files, files handed out by the share sheet,
// camera pictures. A lock file beside it says that its process still runs; the folder goes when
// the process ends, or, after a crash or a kill, at the next start of any instance.
class RunFolder {
public:
    // The running process's folder under defaultRoot(), made on first use and removed when the
    // application object goes; for the UI thread. Throws FileWriteException when it cannot be made.
    static const RunFolder& current();
    // "runs" in the app's cache folder.
    static QString defaultRoot();
    // Removes the folders under root whose process has ended; those of running processes stay.
    static void removeAbandoned(const QString& root);

    // Makes a fresh folder under root; throws FileWriteException when it cannot.
    explicit RunFolder(const QString& root);
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    // Removes the folder with everything in it.
    ~RunFolder();

    const QString& path() const { return path_; }
    // The sub-folder of that path ("handed/1"), each folder of it readable by the user only.
    QString subFolder(const QString& name) const;

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
