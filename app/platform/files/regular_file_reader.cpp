/*
 * Checks a path in two stages before reading. stat on the name rules out anything but a regular
 * file; the file is then opened non-blocking, and fstat checks the opened descriptor again, since
 * the path may have been replaced in between. openRegular returns a descriptor that Descriptor
 * closes on every exit. read takes bytes in 64 KiB chunks up to maxBytes, and open wraps the
 * descriptor in a QFile after a size check.
 */
#include "platform/files/regular_file_reader.h"

#include "platform/files/file_read_exception.h"
#include "platform/files/system_error.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Cause = FileReadException::Cause;

[[noreturn]] void fail(const QString& path, const QString& reason, Cause cause = Cause::failed) {
    throw FileReadException(QStringLiteral("cannot read %1: %2").arg(path, reason), cause);
}

[[noreturn]] void notRegular(const QString& path) {
    fail(path, QStringLiteral("it is not a regular file"), Cause::notAFile);
}

// Whether a regular file is at the path; false when nothing is.
bool isRegular(const QByteArray& name, const QString& path) {
    struct stat status {};
    // stat follows links, so a link to a regular file passes; any error other than ENOENT, such as
    // EACCES, throws.
    if (::stat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return false;
        fail(path, systemError(errno));
    }
    if (!S_ISREG(status.st_mode))
        notRegular(path);
    return true;
}

// Owns a descriptor and closes it when it goes out of scope, so every throw below releases it.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    // Hands the descriptor over to whoever closes it from then on.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// The regular file at the path opened for reading; -1 when nothing is there. `size` is given its
// size as it was opened.
int openRegular(const QString& path, qint64* size = nullptr) {
    const QByteArray name = QFile::encodeName(path);
    if (!isRegular(name, path))
        return -1;
    // Non-blocking in case a pipe took the file's place since it was looked at.
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        // The file vanished between stat and open, and is treated as absent, like in the first
        // check.
        if (errno == ENOENT)
            return -1;
        fail(path, systemError(errno));
    }
    Descriptor file(opened);
    struct stat status {};
    // The fstat result decides, not the earlier stat, because it describes what was actually
    // opened.
    if (::fstat(file.get(), &status) != 0)
        fail(path, systemError(errno));
    if (!S_ISREG(status.st_mode))
        notRegular(path);
    if (size)
        *size = qint64(status.st_size);
    // release hands the descriptor to the caller, who must close it from then on.
    return file.release();
}

}  // namespace

std::optional<QByteArray> RegularFileReader::read(const QString& path, qint64 maxBytes) {
    const int opened = openRegular(path);
    if (opened < 0)
        return std::nullopt;
    const Descriptor file(opened);
    QByteArray bytes;
    constexpr qint64 chunk = 64 * 1024;
    // Reads until end of file or maxBytes, never more. E.g. with maxBytes 100000: a 65536-byte
    // read, then one of at most 34464 bytes.
    while (bytes.size() < maxBytes) {
        const qsizetype start = bytes.size();
        const qint64 wanted = std::min(chunk, maxBytes - start);
        // The buffer grows before each read and shrinks to what arrived, so bytes.size() always
        // counts real data.
        bytes.resize(start + wanted);
        const ssize_t result = ::read(file.get(), bytes.data() + start, size_t(wanted));
        if (result < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (result < 0)
            fail(path, systemError(errno));
        bytes.resize(start + result);
        // A read of zero bytes is the end of the file.
        if (result == 0)
            break;
    }
    // A file longer than maxBytes comes back cut at maxBytes, without an error.
    return bytes;
}

std::unique_ptr<QFile> RegularFileReader::open(const QString& path, qint64 maxBytes) {
    qint64 size = 0;
    const int opened = openRegular(path, &size);
    if (opened < 0)
        fail(path, systemError(ENOENT));
    Descriptor descriptor(opened);
    // The size comes from the opened descriptor's fstat; the message rounds down, so 50 MiB prints
    // as 50.
    if (size > maxBytes)
        fail(path, QStringLiteral("it is larger than %1 MB").arg(maxBytes / (1024 * 1024)), Cause::tooLarge);
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle makes the QFile close the descriptor; release comes only after a successful
    // open, so a failed open still closes it here.
    if (!file->open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        fail(path, file->errorString());
    descriptor.release();
    return file;
}

void RegularFileReader::checkRegularOrAbsent(const QString& path) {
    // The result is dropped: only the throw on a non-regular entry or a failing stat matters.
    isRegular(QFile::encodeName(path), path);
}
