#pragma once

#include "ui/widgets/toast_presenter.h"

#include <QObject>
#include <QStringList>

namespace test {

// The texts of the toasts shown while it lives, one for each time a toast was shown.
class ShownToasts {
public:
    ShownToasts()
        : connection_(QObject::connect(&ToastPresenter::instance(), &ToastPresenter::changed, [this] {
              if (ToastPresenter::instance().shown())
                  texts_.append(ToastPresenter::instance().message());
          })) {}
    ShownToasts(const ShownToasts&) = delete;
    ShownToasts& operator=(const ShownToasts&) = delete;
    ~ShownToasts() { QObject::disconnect(connection_); }

    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
    QMetaObject::Connection connection_;
};

}  // namespace test
