#pragma once

#include <QObject>
#include <QPointer>

class ResultSurveyCompanion;

// The survey slot of the product result for QML, over the companion the product state holder
// embeds.
class ResultSurveyViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showSurveyCard READ showSurveyCard NOTIFY changed)
    Q_PROPERTY(bool showThanksCard READ showThanksCard NOTIFY changed)

public:
    explicit ResultSurveyViewModel(ResultSurveyCompanion* companion, QObject* parent = nullptr);

    bool showSurveyCard() const;
    bool showThanksCard() const;

    Q_INVOKABLE void yes();
    // Sends "No"; the screen then opens the detail sheet.
    Q_INVOKABLE void no();
    Q_INVOKABLE void close();
    Q_INVOKABLE void closeThanks();
    Q_INVOKABLE void submit(int option, const QString& comment);

Q_SIGNALS:
    void changed();
    void detailsRequested();

private:
    QPointer<ResultSurveyCompanion> companion_;
};
