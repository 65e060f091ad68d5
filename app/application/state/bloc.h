#pragma once

#include "application/state/cubit.h"
#include "core/async/start_detached.h"

#include <QCoro/QCoroTask>

#include <algorithm>
#include <deque>
#include <memory>

// A state holder driven by events. Events are handled one at a time, in the order they were
// added: the next starts when the previous handler has completed. A failing handler is logged
// and the bloc goes on with the next event.
template <class Event, class State>
class Bloc : public Cubit<State> {
public:
    using Cubit<State>::Cubit;

    ~Bloc() override { *alive_ = false; }

    void add(Event event) {
        if (this->isClosed())
            return;
        queue_.push_back(std::move(event));
        if (!draining_)
            startDetached(drain(this, alive_));
    }

    bool isIdle() const { return !draining_; }

protected:
    virtual QCoro::Task<> onEvent(Event event) = 0;

    // Whether an event added after the running one and not yet handled answers the predicate.
    template <class Predicate>
    bool anyQueued(Predicate predicate) const {
        return std::any_of(queue_.cbegin(), queue_.cend(), predicate);
    }

private:
    static QCoro::Task<> drain(Bloc* self, std::shared_ptr<bool> alive) {
        self->draining_ = true;
        while (*alive && !self->queue_.empty()) {
            Event next = std::move(self->queue_.front());
            self->queue_.pop_front();
            try {
                co_await self->onEvent(std::move(next));
            } catch (...) {
                reportUnhandledFailure(std::current_exception());
            }
        }
        if (*alive)
            self->draining_ = false;
    }

    std::deque<Event> queue_;
    bool draining_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
