#pragma once

class QThreadPool;

// The threads that decode pictures for the screen. Large decodes take turns (ShownPicture), and
// one waiting for its turn holds its thread: on threads of their own, however many wait, the
// global pool that camera frames are read on keeps its threads.
class PictureThreads {
public:
    static QThreadPool& pool();

    // Calls off the decodes that have not begun and waits for those under way. The app calls it
    // as it quits, before its engine goes: a decode hands its picture to an image response of
    // that engine. Later work is decoded again as usual.
    static void finish();
    // Whether finish() is calling off the decodes that begin now.
    static bool finishing();
};
