/*
 * Forks a child that mounts a tiny tmpfs over the folder in a private mount namespace and fills
 * it. The child runs work there and sends the UTF-8 result back through a pipe. The parent reads
 * until end of file, then waits for the child. Exit code 77 tells the parent the full file system
 * could not be made.
 */
#include "support/full_disk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

constexpr int unavailable = 77;

// A one-page tmpfs over the folder, filled until it takes neither another byte nor another file.
bool mountFull(const QByteArray& folder) {
    // A plain mount namespace needs privilege; failing that, a user namespace is created along
    // with it.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // Mounts made here stay in this process's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    // Four kilobytes and four inodes, so a few files fill it.
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=4k,nr_inodes=4") != 0)
        return false;
    for (int file = 0;; ++file) {
        const QByteArray name = folder + "/filler-" + QByteArray::number(file);
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // Only running out of inodes counts as full; any other failure to open means the disk
        // could not be prepared.
        if (descriptor < 0)
            return errno == ENOSPC;
        const QByteArray page(4096, 'x');
        while (::write(descriptor, page.constData(), size_t(page.size())) > 0) {
        }
        ::close(descriptor);
    }
}

}  // namespace

std::optional<QString> onFullDisk(const QString& folder, const std::function<QString()>& work) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (!mountFull(QFile::encodeName(folder)))
            ::_exit(unavailable);
        const QByteArray answer = work().toUtf8();
        for (qsizetype written = 0; written < answer.size();) {
            const ssize_t result = ::write(channel[1], answer.constData() + written, size_t(answer.size() - written));
            if (result <= 0)
                ::_exit(1);
            written += result;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t read = 0;
    // Reading before waitpid keeps the child from blocking on a full pipe; end of file comes once
    // the child exits, since the parent closed its write end.
    while ((read = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, read);
    ::close(channel[0]);
    int status = 0;
    // Nothing is returned when fork failed, the child did not exit normally, or it reported 77.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == unavailable)
        return std::nullopt;
    return QString::fromUtf8(answer);
}

}  // namespace test
