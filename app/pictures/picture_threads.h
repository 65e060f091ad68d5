#pragma once

#include <chrono>

class QThreadPool;

// The threads that decode pictures for the screen. Decodes wait for room in the memory they share
// (DecodeReservation), and one waiting holds its thread: on threads of their own, however many
// wait, the global pool that camera frames are read on keeps its threads.
class PictureThreads {
public:
    // How long quitting waits for the decodes under way.
    static constexpr std::chrono::milliseconds longestFinish{3000};

    static QThreadPool& pool();
    // The threads that read the photos the user picked: a pick never waits for a thread behind the
    // pictures shown, however many of those are queued.
    static QThreadPool& picks();

    // Calls off the decodes that have not begun and waits for those under way, at most `longest`:
    // a decode that has not ended by then is left, those still waiting are dropped, and the app
    // quits all the same. The app calls it as it quits, before its engine goes: a decode hands its
    // picture to an image response of that engine. Later work is decoded again as usual. False
    // when decodes were left.
    static bool finish(std::chrono::milliseconds longest = longestFinish);
    // Whether finish() is calling off the decodes that begin now.
    static bool finishing();
};
