#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The detail sheet of the survey: one of three reasons and a comment; Submit needs a reason,
// and a comment for "Other".
class ResultSurveySheetModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedOption READ selectedOption NOTIFY changed)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QStringList options READ options CONSTANT)

public:
    static constexpr int otherOption = 2;
    // Screens at most this wide use the compact rows.
    static constexpr double compactWidth = 375;
    static constexpr int commentMaxLength = 200;

    using QObject::QObject;

    int selectedOption() const { return selectedOption_; }
    QString comment() const { return comment_; }
    void setComment(const QString& comment);
    bool canSubmit() const;
    QStringList options() const;

    Q_INVOKABLE void select(int option);
    // Hands the answer to `submitted` when Submit is allowed.
    Q_INVOKABLE void submit();
    static bool compactFor(double width) { return width <= compactWidth; }
    Q_INVOKABLE bool isCompact(double width) const { return compactFor(width); }

Q_SIGNALS:
    void changed();
    void submitted(int option, const QString& comment);

private:
    int selectedOption_ = -1;
    QString comment_;
};
