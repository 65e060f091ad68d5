// Put before the host by a test: a JPEG decode that never returns, as no picture can make one
// where the picture gate holds. The first read of a JPEG's rows stops for good and says so. Should
// the process then run its exit handlers, the static objects that decode uses would be destroyed
// under it: the handler registered then ends the process with status 70 instead.
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

void say(std::string_view line) {
    (void)!write(STDERR_FILENO, line.data(), line.size());
}

void teardownUnderTheDecode() {
    say("exit handlers run under a decode\n");
    _exit(70);
}

}  // namespace

// libjpeg's own, by its name only: it never reads.
extern "C" unsigned jpeg_read_scanlines(void*, void*, unsigned) {
    static const int registered = std::atexit(&teardownUnderTheDecode);
    say(registered == 0 ? "a decode never returns\n" : "no exit handler\n");
    for (;;)
        pause();
}
