#pragma once

class QThreadPool;

// The threads that decode pictures for the screen. Large decodes take turns (ShownPicture), and
// one waiting for its turn holds its thread: on threads of their own, however many wait, the
// global pool that camera frames are read on keeps its threads.
class PictureThreads {
public:
    static QThreadPool& pool();
};
