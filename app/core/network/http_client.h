#pragma once

#include "core/network/http_request.h"
#include "core/network/http_response.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>

#include <memory>

// The one road of the app's HTTP traffic. Only https, or plain http to a loopback address;
// a time limit on every request; a cap on redirects and on the body. Answers of any status are
// returned; failures to get an answer throw HttpError.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Whether the app may talk to this address at all.
    static bool isAllowed(const QUrl& url);

private:
    QCoro::Task<HttpResponse> sendOnce(const HttpRequest& request, const QDeadlineTimer& deadline);

    std::unique_ptr<QNetworkAccessManager> manager_;
};
