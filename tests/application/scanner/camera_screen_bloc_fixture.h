#pragma once

#include "application/scanner/camera_screen_bloc.h"
#include "application/scanner/scanner_container.h"
#include "core/async/start_detached.h"
#include "support/settle.h"

#include <gtest/gtest.h>

namespace test {

// One scanner state holder as a screen uses it: its states are collected, and the work it starts
// runs to its end with the clock moved past each pause.
class CameraScreenBlocTest : public ::testing::Test {
protected:
    using Kind = CameraScreenState::Kind;

    explicit CameraScreenBlocTest(std::chrono::milliseconds lookupTimeLimit = std::chrono::seconds(5))
        : container(lookupTimeLimit) {}

    void open() {
        bloc = ServiceLocator::instance().get<CameraScreenBloc>();
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { states.append(bloc->state()); });
        run();
    }
    void TearDown() override {
        if (bloc)
            bloc->close();
        run();
    }

    void run() {
        settle();
        ASSERT_TRUE(waitUntil([&] {
            if (container.clock->pendingDelays() > 0)
                container.clock->advance(std::chrono::milliseconds(300));
            return !bloc || (bloc->isIdle() && container.clock->pendingDelays() == 0);
        }));
        settle();
    }

    // A camera hit as the camera widget sends it; true when the frame lock was released.
    bool hit(const QString& text, CodeSymbologies symbology = CodeSymbologies::QR_CODE) {
        const auto released = std::make_shared<bool>(false);
        startDetached(flagWhenDone(bloc->lockUntilFrameProcessed(), released));
        bloc->addDetectedCode(ReadCodeResponse(text, symbology));
        run();
        return *released;
    }

    template <class Event>
    void add(Event event) {
        bloc->add(event);
        run();
    }

    // The kinds emitted since the last call.
    QList<Kind> kinds() {
        QList<Kind> emitted;
        for (const auto& state : states)
            emitted.append(state.kind());
        states.clear();
        return emitted;
    }

    static QCoro::Task<> flagWhenDone(QCoro::Task<> task, std::shared_ptr<bool> done) {
        co_await std::move(task);
        *done = true;
    }

    ScannerContainer container;
    std::shared_ptr<CameraScreenBloc> bloc;
    QList<CameraScreenState> states;
};

}  // namespace test
