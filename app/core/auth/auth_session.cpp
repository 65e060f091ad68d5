/*
 * Keeps a signed-in identity: load reads the saved user record, signUp creates an account with no
 * credentials, and getIdToken returns the id token, refreshing it first when it is within a minute
 * of its end. Every successful answer goes through keep, which checks both tokens, sets the expiry
 * and saves the whole record to the user file, so the next load sees the latest tokens.
 */
#include "core/auth/auth_session.h"

#include "core/auth/auth_exception.h"
#include "core/network/http_client.h"
#include "core/time/clock.h"
#include "core/values/outside_number.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/regular_file_reader.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

namespace {

Q_LOGGING_CATEGORY(lcAuth, "tivora.auth")

// A token this close to its end is refreshed before use.
constexpr qint64 expiryMarginMs = 60 * 1000;

// Adds the API key as a "key" query item and keeps any query the address already has.
QUrl withKey(const QString& address, const QString& apiKey) {
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("key"), apiKey);
    url.setQuery(query);
    return url;
}

// The answer's object; an error answer throws AuthException with the service's message.
QJsonObject answerOf(const HttpResponse& response) {
    // Only status 200 counts as success; any other status, other 2xx codes included, throws. The
    // error's message is empty when the body is not JSON or holds none.
    const QJsonObject body = QJsonDocument::fromJson(response.body).object();
    if (response.status == 200)
        return body;
    const QString message = body.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    throw AuthException(QStringLiteral("the identity service answered %1 %2").arg(response.status).arg(message),
                        response.status);
}

}  // namespace

AuthSession::AuthSession(Endpoints endpoints, QString userFile, std::chrono::milliseconds timeLimit)
    : endpoints_(std::move(endpoints)),
      userFile_(std::move(userFile)),
      timeLimit_(timeLimit),
      client_(std::make_unique<HttpClient>()) {}

AuthSession::~AuthSession() = default;

bool AuthSession::load() {
    std::optional<QByteArray> text;
    try {
        text = RegularFileReader::read(userFile_);
    } catch (const FileReadException& error) {
        // An unreadable file is logged and treated like no saved user, so load returns false
        // instead of failing.
        qCWarning(lcAuth).noquote() << error.message() << "- the user signs in anew";
        return false;
    }
    if (!text)
        return false;
    const QJsonObject user = QJsonDocument::fromJson(*text).object();
    localId_ = user.value(QStringLiteral("localId")).toString();
    idToken_ = user.value(QStringLiteral("idToken")).toString();
    refreshToken_ = user.value(QStringLiteral("refreshToken")).toString();
    // When wholeNumber gives nothing, expiresAt falls back to 0, which lies in the past, so the
    // first getIdToken refreshes the token.
    expiresAt_ = OutsideNumber::wholeNumber(user.value(QStringLiteral("expiresAt")).toDouble()).value_or(0);
    return isSignedIn();
}

QCoro::Task<> AuthSession::signUp() {
    HttpRequest request;
    request.method = "POST";
    request.url = withKey(endpoints_.signUpUrl, endpoints_.apiKey);
    request.timeout = timeLimit_;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"returnSecureToken":true})";
    const HttpResponse response = co_await client_->send(request);
    const QJsonObject answer = answerOf(response);
    localId_ = answer.value(QStringLiteral("localId")).toString();
    keep(answer.value(QStringLiteral("idToken")).toString(), answer.value(QStringLiteral("refreshToken")).toString(),
         answer.value(QStringLiteral("expiresIn")).toString());
}

QCoro::Task<std::optional<QString>> AuthSession::getIdToken() {
    if (!isSignedIn())
        co_return std::nullopt;
    // The token is refreshed once the clock reaches one minute before expiry. For example, with
    // expiresIn "3600", a token kept at time T is refreshed from T + 3,540,000 ms on.
    if (Clock::current().now().millisecondsSinceEpoch() >= OutsideNumber::add(expiresAt_, -expiryMarginMs))
        co_await refresh(shared_from_this());
    // A copy: a member named in co_return would be handed over.
    std::optional<QString> token = idToken_;
    co_return token;
}

QCoro::Task<> AuthSession::refresh(std::shared_ptr<AuthSession> self) {
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("refresh_token"), self->refreshToken_);
    HttpRequest request;
    request.method = "POST";
    request.url = withKey(self->endpoints_.tokenUrl, self->endpoints_.apiKey);
    request.timeout = self->timeLimit_;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The refresh token goes as a url-encoded form. The answer uses snake_case keys, unlike the
    // JSON body and camelCase keys of signUp.
    request.body = form.toString(QUrl::FullyEncoded).toUtf8();
    const HttpResponse response = co_await self->client_->send(request);
    const QJsonObject answer = answerOf(response);
    self->keep(answer.value(QStringLiteral("id_token")).toString(), answer.value(QStringLiteral("refresh_token")).toString(),
               answer.value(QStringLiteral("expires_in")).toString());
}

void AuthSession::keep(const QString& idToken, const QString& refreshToken, const QString& expiresIn) {
    // Only a 200 answer comes this far.
    if (idToken.isEmpty() || refreshToken.isEmpty())
        throw AuthException(QStringLiteral("the identity service answered without tokens"), 200);
    idToken_ = idToken;
    refreshToken_ = refreshToken;
    // expiresIn arrives as text, and text that is not a number gives 0. The token then counts as
    // expiring at once and is refreshed on the next getIdToken.
    expiresAt_ = OutsideNumber::add(Clock::current().now().millisecondsSinceEpoch(),
                                    OutsideNumber::secondsToMilliseconds(expiresIn.toLongLong()));
    save();
}

void AuthSession::save() const {
    const QJsonObject user{{QStringLiteral("localId"), localId_},
                           {QStringLiteral("idToken"), idToken_},
                           {QStringLiteral("refreshToken"), refreshToken_},
                           {QStringLiteral("expiresAt"), static_cast<double>(expiresAt_)}};
    const QFileInfo file(userFile_);
    PrivateFileWriter::write(file.absolutePath(), file.fileName(), QJsonDocument(user).toJson(QJsonDocument::Compact));
}
