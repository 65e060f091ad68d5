#pragma once

#include "domain/scanner/scanner_hit_receiver.h"

#include <QCoro/QCoroSignal>
#include <QList>
#include <QObject>

class Barcode;

namespace test {

// Stands in for the scanner's state holder: keeps every code handed to it and holds the frame
// lock until the test releases it.
class RecordingScanner : public QObject, public ScannerHitReceiver {
    Q_OBJECT
public:
    bool takesCameraHits() const override { return !closed && !locked; }

    QCoro::Task<> lockUntilFrameProcessed() override {
        locked = true;
        co_await qCoro(this, &RecordingScanner::released);
    }

    void addDetectedCode(ReadCodeResponse hit) override { detected.append(std::move(hit)); }
    void addFrameWithoutCode() override { ++framesWithoutCode; }
    void addInsertedCode(std::shared_ptr<const Barcode> barcode) override { inserted.append(std::move(barcode)); }

    void release() {
        locked = false;
        Q_EMIT released();
    }

    QList<ReadCodeResponse> detected;
    QList<std::shared_ptr<const Barcode>> inserted;
    int framesWithoutCode = 0;
    bool locked = false;
    bool closed = false;

Q_SIGNALS:
    void released();
};

}  // namespace test
