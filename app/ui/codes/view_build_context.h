#pragma once

#include <memory>
#include <utility>

class S;
class ViewProductFactory;

// What view records take from the container as they are built: the messages of the current locale
// and the product view factory. The container is the window's thread's alone, so a thread that hands
// view records to a worker to build takes them from it first, and the worker builds within them.
class ViewBuildContext {
public:
    // The container's, taken on the calling thread.
    static ViewBuildContext fromContainer();

    // Runs `build` on the calling thread with this context in place of the container.
    template <class Build>
    auto within(Build build) const {
        const Applied applied(this);
        return build();
    }

    // The applied context's, else the container's.
    static std::shared_ptr<S> messages();
    static std::shared_ptr<ViewProductFactory> products();

private:
    // Applies a context on the calling thread for its lifetime.
    class Applied {
    public:
        explicit Applied(const ViewBuildContext* context) : outer_(std::exchange(current_, context)) {}
        ~Applied() { current_ = outer_; }
        Applied(const Applied&) = delete;
        Applied& operator=(const Applied&) = delete;

    private:
        const ViewBuildContext* outer_;
    };

    static thread_local const ViewBuildContext* current_;
    std::shared_ptr<S> messages_;
    std::shared_ptr<ViewProductFactory> products_;
};
