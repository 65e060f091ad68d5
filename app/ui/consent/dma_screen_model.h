#pragma once

#include <QCoro/QCoroTask>
#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

class AppRouter;
class DmaService;
class StartupRouterService;

// The European consent screen: Continue records the acceptance and goes on to the next route.
class DmaScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static constexpr int compactHeight = 640;

    explicit DmaScreenModel(QObject* parent = nullptr);
    DmaScreenModel(std::shared_ptr<DmaService> dma, std::shared_ptr<StartupRouterService> startupRouter,
                   AppRouter& router, QObject* parent = nullptr);

    bool loading() const { return loading_; }

    Q_INVOKABLE static bool isCompact(qreal screenHeight) { return screenHeight <= compactHeight; }
    // A catalog text whose bold fragments are drawn in the given colour.
    Q_INVOKABLE static QString highlighted(const QString& html, const QColor& colour);
    // The small print with its links to the terms of use and the privacy policy, links bold in
    // the text's colour.
    Q_INVOKABLE static QString smallPrint(const QColor& colour);
    Q_INVOKABLE void continueTapped();
    Q_INVOKABLE void openLink(const QString& link);

Q_SIGNALS:
    void loadingChanged();

private:
    QCoro::Task<> proceed();

    std::shared_ptr<DmaService> dma_;
    std::shared_ptr<StartupRouterService> startupRouter_;
    AppRouter& router_;
    bool loading_ = false;
};
