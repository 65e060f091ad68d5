#include "support/captured_log.h"

#include <algorithm>

namespace test {

namespace {

CapturedLog* activeCapture = nullptr;

}  // namespace

CapturedLog::CapturedLog() : previous_(qInstallMessageHandler(&CapturedLog::collect)) {
    activeCapture = this;
}

CapturedLog::~CapturedLog() {
    activeCapture = nullptr;
    qInstallMessageHandler(previous_);
}

bool CapturedLog::contains(const QString& text) const {
    return std::any_of(messages_.begin(), messages_.end(), [&text](const QString& message) { return message.contains(text); });
}

void CapturedLog::collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (activeCapture)
        activeCapture->messages_.append(message);
}

}  // namespace test
