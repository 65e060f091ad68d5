// Put before the host by a test: a JPEG decode that never returns, as no picture can make one
// where the picture gate holds. The first read of a JPEG's rows stops for good and says so; once
// the app has given up on it as it quits, it logs without pause until the process ends, as a
// decode failing again and again would. Should the process then run its exit handlers, the static
// objects that decode uses would be destroyed under it: the handler registered then ends the
// process with status 70 instead.
#include <QtGlobal>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace {

std::atomic<bool> givenUp{false};

void say(std::string_view line) {
    (void)!write(STDERR_FILENO, line.data(), line.size());
}

void teardownUnderTheDecode() {
    say("exit handlers run under a decode\n");
    _exit(70);
}

}  // namespace

// Qt's wait for a thread pool's work, by its name only: a wait that ends with work still running
// is the app giving up on the decode.
extern "C" bool _ZN11QThreadPool11waitForDoneEi(void* pool, int milliseconds) {
    static const auto qtWait = reinterpret_cast<bool (*)(void*, int)>(dlsym(RTLD_NEXT, "_ZN11QThreadPool11waitForDoneEi"));
    const bool done = qtWait(pool, milliseconds);
    if (!done) {
        givenUp = true;
        givenUp.notify_all();
    }
    return done;
}

// libjpeg's own, by its name only: it never reads.
extern "C" unsigned jpeg_read_scanlines(void*, void*, unsigned) {
    static const int registered = std::atexit(&teardownUnderTheDecode);
    say(registered == 0 ? "a decode never returns\n" : "no exit handler\n");
    givenUp.wait(false);
    for (;;)
        qWarning("a decode left running failed");
}
