/*
 * Exception base that keeps its message as a QString and as a UTF-8 copy, which what() returns.
 */
#pragma once

#include <QString>

#include <exception>
#include <string>

// Base of the application's named exceptions.
class AppException : public std::exception {
public:
    explicit AppException(QString message = {}) : message_(std::move(message)), utf8_(message_.toStdString()) {}

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    // Must stay declared before utf8_, because the constructor builds utf8_ from it.
    QString message_;
    std::string utf8_;
};
