#pragma once

#include "application/state/state_holder.h"

#include <utility>

// A state holder driven by method calls. States are immutable values with operator==;
// a state equal to the current one is not emitted, and nothing is emitted after close().
template <class State>
class Cubit : public StateHolder {
public:
    explicit Cubit(State initial, QObject* parent = nullptr) : StateHolder(parent), state_(std::move(initial)) {}

    const State& state() const { return state_; }
    bool isClosed() const { return closed_; }
    virtual void close() { closed_ = true; }

protected:
    void emit(State next) {
        if (closed_ || next == state_)
            return;
        state_ = std::move(next);
        Q_EMIT stateChanged();
    }

private:
    State state_;
    bool closed_ = false;
};
