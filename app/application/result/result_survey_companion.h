#pragma once

#include "application/result/product_survey_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class AnalyticsService;
class ConnectivityCheckerService;
class LocalStorageService;
class SendResultSurveyService;

// The survey of the product result, once per installation: the card a few seconds after the
// result opened (only online), the answers sent and logged, and the thanks card that goes by
// itself. The product state holder embeds one and copies its two flags on `changed`.
class ResultSurveyCompanion : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds cardDelay{4000};
    static inline const QString shownKey = QStringLiteral("survey_card_shown");

    ResultSurveyCompanion(std::shared_ptr<SendResultSurveyService> sender,
                          std::shared_ptr<ConnectivityCheckerService> connectivity,
                          std::shared_ptr<LocalStorageService> storage, std::shared_ptr<AnalyticsService> analytics,
                          QObject* parent = nullptr);
    ~ResultSurveyCompanion() override;

    const ProductSurveyState& state() const { return state_; }

    // When the result opens: schedules the card unless it was shown before or the product is
    // not of a surveyed kind.
    void schedule(bool surveyedProduct);
    // With the result screen: the pending timer ends without effect.
    void close();

    QCoro::Task<> showSurveyCard();
    void hideSurveyCard();
    QCoro::Task<> sendSurvey(QString message, bool showThanksCard, std::optional<QString> comment = std::nullopt);
    void showThanksCard();
    void hideThanksCard();

    // The card's answers; No is followed by the detail sheet, which the screen opens.
    QCoro::Task<> answerYes();
    void answerNo();
    QCoro::Task<> answerClose();
    // Submit of the detail sheet with option 0, 1 or 2.
    void submitDetails(int option, QString comment);

    // The text sent and logged for a detail option.
    static QString detailAnswer(int option);

Q_SIGNALS:
    void changed();

private:
    void startPendingTimer(void (ResultSurveyCompanion::*onElapsed)());
    QCoro::Task<> runTimer(int timer, void (ResultSurveyCompanion::*onElapsed)());
    void cancelTimer() { ++timer_; }
    void showSurveyCardDetached();
    void logAnswer(const QString& event, const QString& key, const QString& value);
    void setState(ProductSurveyState next);

    std::shared_ptr<SendResultSurveyService> sender_;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<AnalyticsService> analytics_;
    ProductSurveyState state_;
    // The number of the one pending timer; moving it on cancels that timer.
    int timer_ = 0;
    bool closed_ = false;
};
