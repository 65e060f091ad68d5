#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class ContactScreenCubit;

// The contact screen for QML: the reasons, the selected one, the comment, and "Continue", which
// opens the support mail and closes the screen once the mail was handed over.
class ContactScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList reasons READ reasons CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool showComment READ showComment NOTIFY stateChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY stateChanged)
    Q_PROPERTY(QString comment READ comment NOTIFY commentChanged)
    Q_PROPERTY(int maxCommentLength READ maxCommentLength CONSTANT)

public:
    explicit ContactScreenModel(QObject* parent = nullptr);
    ~ContactScreenModel() override;

    QStringList reasons() const;
    int selectedIndex() const;
    bool showComment() const;
    bool canContinue() const { return selectedIndex() >= 0; }
    QString comment() const;
    int maxCommentLength() const;

    ContactScreenCubit& cubit() const { return *cubit_; }

    Q_INVOKABLE void select(int index);
    // Answers the comment as kept: at most 200 grapheme clusters.
    Q_INVOKABLE QString setComment(const QString& text);
    Q_INVOKABLE void continueTapped();

Q_SIGNALS:
    void stateChanged();
    void commentChanged();

private:
    std::shared_ptr<ContactScreenCubit> cubit_;
};
