#pragma once

#include <QCoro/QCoroTask>

// A preference written from a screen. When its save fails the store keeps the earlier value and
// logs why; the user is told here, once for the failed save. Other failures pass on.
namespace PreferenceSaveNotice {

// Whether the write was saved.
QCoro::Task<bool> saved(QCoro::Task<> write);

}  // namespace PreferenceSaveNotice
