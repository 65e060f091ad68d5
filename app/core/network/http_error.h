#pragma once

#include "core/errors/app_exception.h"

// A request that got no usable answer.
class HttpError : public AppException {
public:
    enum class Kind {
        refusedAddress,    // not https, and not plain http to this machine
        timeout,           // no complete answer within the request's time limit
        network,           // no route to the server: offline, name not resolved …
        refused,           // the server's machine refused the connection: nothing listens there
        brokenOff,         // the server closed the connection without a whole HTTP answer
        tls,               // the secure connection could not be made
        tooManyRedirects,
        refusedRedirect,   // a redirect that would carry the request body to another origin
        bodyTooLarge,      // the body passed its cap
        undecodable,       // the body came in an encoding that was not asked for
    };

    HttpError(Kind kind, QString message) : AppException(std::move(message)), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
