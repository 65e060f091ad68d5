/*
 * Keeps one CoreFirebase for the process, deleted through ApplicationLifetime; init only marks it
 * initialized.
 */
#include "core/firebase/core_firebase.h"

#include "core/lifetime/application_lifetime.h"

CoreFirebase& CoreFirebase::instance() {
    static CoreFirebase& firebase = ApplicationLifetime::keep(new CoreFirebase);
    return firebase;
}

QCoro::Task<> CoreFirebase::init() {
    initialized_ = true;
    co_return;
}
