// Waiting for what another thread does, without a fixed sleep.
#pragma once
#include <chrono>
#include <thread>

// Waits, in short steps, until `done` holds or a generous deadline passes; answers `done()`.
template <class Done> bool eventually(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
