#pragma once

#include <QObject>
#include <QVariantList>

#include <memory>

class AnalyticsService;
class OnboardingScreenCubit;

// The onboarding slides for QML: the page, the slides, and the buttons that move on or leave.
class OnboardingScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // Each {title, subtitle, image}.
    Q_PROPERTY(QVariantList slides READ slides CONSTANT)
    Q_PROPERTY(bool lastPage READ lastPage NOTIFY pageChanged)

public:
    explicit OnboardingScreenModel(QObject* parent = nullptr);

    int page() const;
    QVariantList slides() const;
    bool lastPage() const;

    OnboardingScreenCubit& cubit() const { return *cubit_; }

    // The screen was built: the first slide's view is logged once.
    Q_INVOKABLE void built();
    Q_INVOKABLE void next();
    // The carousel shows the page.
    Q_INVOKABLE void pageShown(int page);
    // "Skip" and "Continue": on to the start-up router's choice.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void pageChanged();

private:
    void logSlide(int number);

    std::shared_ptr<OnboardingScreenCubit> cubit_;
    std::shared_ptr<AnalyticsService> analytics_;
};
