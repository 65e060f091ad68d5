#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

// What a local stand-in of an outside service was asked, in order. A call can be set to fail,
// as the outside service may, so that its callers' handling can be seen.
class RecordedCalls {
public:
    // Records the call; throws when the call was set to fail.
    void record(const QString& call);
    void failOn(const QString& call, const QString& message) { failures_.insert(call, message); }

    const QStringList& calls() const { return calls_; }
    bool contains(const QString& call) const { return calls_.contains(call); }

private:
    QStringList calls_;
    QHash<QString, QString> failures_;
};
