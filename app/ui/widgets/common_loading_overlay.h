#pragma once

#include "core/async/cancellable_wait.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// The process-wide record of the full-screen loader: which loader is up and how many callers
// asked for it. Each show replaces the loader on screen and counts one; each hide takes one
// back, and the loader goes only when none is left. QML draws it as `CommonLoadingOverlay`.
class CommonLoadingOverlay : public QObject {
    Q_OBJECT
    // "generic", "product", "lottery", or empty when no loader is up.
    Q_PROPERTY(QString loader READ loader NOTIFY changed)
    // The product loader's text: catalog markup with the barcode escaped.
    Q_PROPERTY(QString productText READ productText NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Whether the back gesture calls off the loader on screen.
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY changed)

public:
    static CommonLoadingOverlay& instance();

    QString loader() const { return loader_; }
    QString productText() const { return productText_; }
    int count() const { return count_; }
    bool cancellable() const { return cancellable_; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void showProductLoad(const QString& barcode, bool multipleProducts = false);
    Q_INVOKABLE void showLotteryLoad();
    // The product loader over a lookup the user may call off: it counts as an open pop-up, so the
    // back gesture asks for the cancel (cancelRequested) until it is hidden.
    void showCancellableProductLoad(const QString& barcode, bool multipleProducts = false);
    // An extra hide leaves the count at zero, so it cannot keep the next loader up for ever.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void hideForced();
    // The back gesture over a cancellable loader: the wait under it ends with LoadCancelled.
    Q_INVOKABLE void close();
    // While `context` lives, the back gesture over a cancellable loader runs `callOff`; when that
    // called a wait off, the loader goes.
    void callOffWith(QObject* context, std::function<bool()> callOff);

    // Shows the generic loader while the operation runs and hides it when the operation ends,
    // however it ends; gives back the operation's result.
    template <class T>
    QCoro::Task<T> during(QCoro::Task<T> operation) {
        show();
        return hiddenAfter(std::move(operation));
    }

    template <class T>
    QCoro::Task<T> duringProductLoad(QCoro::Task<T> operation, const QString& barcode, bool multipleProducts = false) {
        showProductLoad(barcode, multipleProducts);
        return hiddenAfter(std::move(operation));
    }

    // As duringProductLoad, for a lookup the user may call off: while it runs the loader counts as
    // an open pop-up, so the back gesture closes it. Then the lookup is left to end on its own,
    // its outcome unseen, and this fails with LoadCancelled at once.
    QCoro::Task<> duringCancellableProductLoad(QCoro::Task<> operation, const QString& barcode);

Q_SIGNALS:
    void changed();
    void cancelRequested();

private:
    void showLoader(const QString& loader, const QString& productText = {});

    template <class T>
    QCoro::Task<T> hiddenAfter(QCoro::Task<T> operation) {
        std::exception_ptr failure;
        if constexpr (std::is_void_v<T>) {
            try {
                co_await std::move(operation);
            } catch (...) {
                failure = std::current_exception();
            }
            hide();
            if (failure)
                std::rethrow_exception(failure);
        } else {
            std::optional<T> result;
            try {
                result.emplace(co_await std::move(operation));
            } catch (...) {
                failure = std::current_exception();
            }
            hide();
            if (failure)
                std::rethrow_exception(failure);
            co_return std::move(*result);
        }
    }

    void setCancellable(bool cancellable);

    CancellableWait productLoad_;
    QString loader_;
    QString productText_;
    int count_ = 0;
    bool cancellable_ = false;
};
