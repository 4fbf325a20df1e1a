// A value that is only reached under its own lock.
#pragma once
#include <mutex>
#include <utility>

template <class T> class Guarded {
public:
    explicit Guarded(T value = T{}) : value_(std::move(value)) {}

    // Runs `f` on the value with the lock held; answers what `f` answers.
    template <class F> decltype(auto) with(F&& f) {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(value_);
    }
    template <class F> decltype(auto) with(F&& f) const {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(std::as_const(value_));
    }

    T copy() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    mutable std::mutex mutex_;
    T value_;
};
