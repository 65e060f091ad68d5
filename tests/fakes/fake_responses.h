#pragma once

#include "support/fake_http_server.h"

namespace test {

// An answer of the given status, content type and body.
inline FakeResponse typedResponse(const QByteArray& contentType, const QByteArray& body, int status = 200) {
    FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", contentType}};
    response.body = body;
    return response;
}

inline FakeResponse delayed(FakeResponse response, std::chrono::milliseconds delay) {
    response.delay = delay;
    return response;
}

// The connection closes after this many bytes of the body.
inline FakeResponse dropped(FakeResponse response, int afterBodyBytes) {
    response.dropAfterBodyBytes = afterBodyBytes;
    return response;
}

}  // namespace test
