#pragma once

#include <QString>

// A record identifier, kept as its canonical text.
class Uuid {
public:
    explicit Uuid(QString value) : value_(std::move(value)) {}

    // A new time-based (version 1) identifier: 36 lower-case characters in groups of 8-4-4-4-12.
    static Uuid generate();
    // A new random (version 4) identifier, for ids sent to the backend that must not reveal time.
    static Uuid generateRandom();

    const QString& value() const { return value_; }
    bool operator==(const Uuid& other) const = default;

private:
    QString value_;
};
