#pragma once

#include "domain/rating/rating_modal_presenter.h"

#include <QObject>
#include <QString>

#include <memory>

class RatingModalBloc;

// The rating modal for QML over its own state holder: which face it shows ("form", "sending",
// "success", "failed", "noConnection"), the score, the opinion, and the user's taps. `closed`
// tells that the modal went away.
class RatingModalScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(int retryCount READ retryCount NOTIFY stateChanged)
    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(QString opinion READ opinion NOTIFY opinionChanged)
    Q_PROPERTY(bool asksOpinion READ asksOpinion NOTIFY ratingChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY inputChanged)

public:
    explicit RatingModalScreen(RatingModalPresenter::Completion completion, QObject* parent = nullptr);
    ~RatingModalScreen() override;

    QString status() const;
    int retryCount() const;
    int rating() const;
    QString opinion() const;
    // A score of 1–3 asks for an opinion.
    bool asksOpinion() const;
    bool submitEnabled() const;

    RatingModalBloc& bloc() const { return *bloc_; }

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void setOpinion(const QString& text);
    Q_INVOKABLE void submit();
    // "No, thanks": closes the modal, unless the review is being sent.
    Q_INVOKABLE void cancel();
    // From the no-connection dialog: sends again, one retry more.
    Q_INVOKABLE void retry();
    // The close icon of the thanks dialog, or the no-connection dialog's cancel.
    Q_INVOKABLE void close();
    // The close icon of the error dialog: back to the form with the score and the text.
    Q_INVOKABLE void backToForm();

Q_SIGNALS:
    void stateChanged();
    void ratingChanged();
    void opinionChanged();
    void inputChanged();
    void closed();

private:
    std::shared_ptr<RatingModalBloc> bloc_;
    RatingModalPresenter::Completion completion_;
    bool closed_ = false;
};
