/*
 * show counts the attempt, then calls the stored content callbacks as the outcome dictates, all
 * before its task completes. impress, dismiss and pay let a test fire those callbacks by hand, for
 * example after an impression-only show. Disposal is only counted.
 */
#pragma once

#include "domain/ads/full_screen_ad.h"
#include "fakes/labelled_box.h"

namespace test {

// A full-screen ad whose showing goes as the test scripts it.
class ScriptedFullScreenAd : public FullScreenAd {
public:
    // impressionOnly leaves the ad open with no dismissal until the test calls dismiss().
    enum class ShowOutcome { impressionThenDismissal, impressionOnly, failure };

    explicit ScriptedFullScreenAd(QString unitId, ShowOutcome outcome = ShowOutcome::impressionThenDismissal)
        : outcome(outcome), unitId_(std::move(unitId)) {}

    QString unitId() const override { return unitId_; }
    void dispose() override { ++disposals; }
    bool isDisposed() const override { return disposals > 0; }
    void paint(QPainter& painter, const QRectF& area) const override {
        paintLabelledBox(painter, area, QColor(0x6a1b9a), QStringLiteral("Full-screen ad"));
    }
    // A later callback replaces the earlier one; any member left empty is skipped rather than
    // called.
    void setFullScreenContentCallback(FullScreenContentCallback callback) override { callback_ = std::move(callback); }
    void setOnPaidEvent(PaidCallback callback) override { paid_ = std::move(callback); }

    QCoro::Task<> show() override {
        // Counted before the outcome, so a failed show still counts.
        ++shows;
        switch (outcome) {
        case ShowOutcome::failure:
            if (callback_.onAdFailedToShowFullScreenContent)
                callback_.onAdFailedToShowFullScreenContent(AdError{1, QStringLiteral("cannot show"), QStringLiteral("test")});
            break;
        case ShowOutcome::impressionThenDismissal:
            impress();
            dismiss();
            break;
        case ShowOutcome::impressionOnly:
            impress();
            break;
        }
        co_return;
    }

    void impress() {
        if (callback_.onAdImpression)
            callback_.onAdImpression();
    }
    void dismiss() {
        if (callback_.onAdDismissedFullScreenContent)
            callback_.onAdDismissedFullScreenContent();
    }
    // The value goes to the paid callback unchanged; without a callback nothing happens.
    void pay(double valueMicros, const QString& currencyCode) {
        if (paid_)
            paid_(valueMicros, currencyCode);
    }

    // Public, so a test can change the outcome between shows.
    ShowOutcome outcome;
    int shows = 0;
    int disposals = 0;

private:
    QString unitId_;
    FullScreenContentCallback callback_;
    PaidCallback paid_;
};

}  // namespace test
