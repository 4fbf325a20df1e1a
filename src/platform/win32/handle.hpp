// Every Windows handle has one owner, which closes it.
#pragma once
#include <windows.h>

#include <utility>

namespace handle_detail {
template <class Close> struct Closes;
template <class Result, class Handle> struct Closes<Result (*)(Handle)> {
    using type = Handle;
};
}  // namespace handle_detail

// Holds a handle that `Close` releases; empty (null) when the call that made it failed.
template <auto Close> class Owned {
public:
    using Handle = typename handle_detail::Closes<decltype(Close)>::type;

    Owned() = default;
    explicit Owned(Handle h) : h_(h) {}
    Owned(Owned&& other) noexcept : h_(std::exchange(other.h_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            close();
            h_ = std::exchange(other.h_, nullptr);
        }
        return *this;
    }
    Owned(const Owned&) = delete;  // one owner: closing twice is a crash
    Owned& operator=(const Owned&) = delete;
    ~Owned() { close(); }

    Handle get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    void close() {
        if (h_) Close(h_);
        h_ = nullptr;
    }

    Handle h_ = nullptr;
};

using OwnedDc = Owned<&DeleteDC>;
using OwnedGdiObject = Owned<&DeleteObject>;
using OwnedHandle = Owned<&CloseHandle>;
using OwnedLibrary = Owned<&FreeLibrary>;
