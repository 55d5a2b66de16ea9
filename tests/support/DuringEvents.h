#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <functional>
#include <memory>

// Runs an action each time the event loop passes (each DoEvents() of a long command), so a test
// can act "between two files" of a run or "between two entries" of a filter. The action gets the
// pass number from 0 and answers true when it is done. Each pass posts the next one, so the
// action runs once per processEvents().
class DuringEvents {
public:
    explicit DuringEvents(std::function<bool(int pass)> action)
        : state_(std::make_shared<State>(State{std::move(action), 0, false})) {
        post(state_);
    }
    ~DuringEvents() { state_->stopped = true; }
    DuringEvents(const DuringEvents&) = delete;
    DuringEvents& operator=(const DuringEvents&) = delete;

    int passes() const { return state_->pass; }

private:
    struct State {
        std::function<bool(int)> action;
        int pass;
        bool stopped;
    };
    static void post(std::shared_ptr<State> state) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state] {
                if (state->stopped) {
                    return;
                }
                const bool done = state->action(state->pass++);
                if (done) {
                    state->stopped = true;
                } else {
                    post(state);
                }
            },
            Qt::QueuedConnection);
    }
    std::shared_ptr<State> state_;
};
