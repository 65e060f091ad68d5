/*
 * Writes the contents into a temporary file beside the target and renames it over the target only
 * after every byte, the sync and the size have been checked. SiblingFile owns the temporary file:
 * its destructor closes the descriptor if it is still open and unlinks the temporary name unless
 * the rename succeeded. A throw at any step therefore leaves the target untouched. Each failure
 * becomes a FileWriteException, with noRoom set from the errno value.
 */
#include "platform/files/private_file_writer.h"

#include "platform/files/file_write_exception.h"
#include "platform/files/system_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason, bool noRoom = false) {
    throw FileWriteException(QStringLiteral("cannot write %1: %2").arg(path, reason), noRoom);
}

[[noreturn]] void failWithError(const QString& path, int error) {
    fail(path, systemError(error), isNoRoomError(error));
}

// The new content in a file beside the target, created for the owner only; removed again on
// any failure, so that nothing half written is left behind.
class SiblingFile {
public:
    // mkstemp replaces the six Xs inside name_ with a unique suffix and creates the file with
    // owner-only permissions; when it fails no file exists, so nothing is left to unlink.
    explicit SiblingFile(const QString& target) : target_(target), name_(QFile::encodeName(target) + ".XXXXXX") {
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0)
            failWithError(target_, errno);
    }
    SiblingFile(const SiblingFile&) = delete;
    SiblingFile& operator=(const SiblingFile&) = delete;
    ~SiblingFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!renamed_)
            ::unlink(name_.constData());
    }

    void write(const QByteArray& contents) {
        // Loops because write may take fewer bytes than asked; an EINTR retries the same slice.
        for (qsizetype written = 0; written < contents.size();) {
            const ssize_t result =
                ::write(descriptor_, contents.constData() + written, size_t(contents.size() - written));
            if (result < 0 && errno == EINTR)
                continue;
            // A write that takes nothing would never end: the disk is full.
            if (result < 0)
                failWithError(target_, errno);
            if (result == 0)
                fail(target_, QStringLiteral("no space left"), true);
            written += result;
        }
        // Some file systems report a full disk only when the data reaches it.
        if (::fsync(descriptor_) != 0)
            failWithError(target_, errno);
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0)
            failWithError(target_, errno);
        // A size that still differs after the sync is reported as a failure, without noRoom.
        if (status.st_size != contents.size())
            fail(target_, QStringLiteral("%1 of %2 bytes written").arg(status.st_size).arg(contents.size()));
        // The descriptor is cleared before close, so the destructor never closes it a second time,
        // even when close fails.
        const int descriptor = std::exchange(descriptor_, -1);
        if (::close(descriptor) != 0)
            failWithError(target_, errno);
    }

    void replaceTarget() {
        // rename replaces the target in one step within a folder, so readers see either the old
        // file or the new one.
        if (::rename(name_.constData(), QFile::encodeName(target_).constData()) != 0)
            failWithError(target_, errno);
        // Set only after success, so a failed rename still unlinks the temporary file.
        renamed_ = true;
    }

private:
    QString target_;
    QByteArray name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

}  // namespace

void PrivateFileWriter::write(const QString& folder, const QString& fileName, const QByteArray& contents) {
    std::error_code error;
    // An existing folder is accepted as it is; its permissions are not changed here.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        throw FileWriteException(QStringLiteral("cannot create the folder %1: %2").arg(folder, systemError(error.value())),
                                 isNoRoomError(error.value()));
    // The temporary file sits in the target's own folder, so the rename stays within that folder.
    SiblingFile file(QDir(folder).filePath(fileName));
    file.write(contents);
    file.replaceTarget();
}
