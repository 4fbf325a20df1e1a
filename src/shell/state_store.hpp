// Values the program shares with its commands and threads, one per type: the program
// registers each once, and every thread finds it by its type.
#pragma once
#include <expected>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

// The answer of a command that needs a value no one has registered yet.
std::string missing_state_sentence(std::string_view field, std::string_view command);

class StateStore {
public:
    // Registers the value for its type. False, keeping the first, when the type has one.
    template <class T> bool manage(std::shared_ptr<T> value) {
        const std::unique_lock lock(mutex_);
        return values_.try_emplace(std::type_index(typeid(T)), std::move(value)).second;
    }

    // The value of the type; null while none is registered. The caller shares it for as
    // long as it holds it.
    template <class T> std::shared_ptr<T> try_get() const {
        const std::shared_lock lock(mutex_);
        const auto found = values_.find(std::type_index(typeid(T)));
        if (found == values_.end()) return nullptr;
        return std::static_pointer_cast<T>(found->second);
    }

    // For a command that needs the value under the argument name `field`: the value, or the
    // missing-state sentence to answer with.
    template <class T>
    std::expected<std::shared_ptr<T>, std::string> require(std::string_view field, std::string_view command) const {
        if (auto value = try_get<T>()) return value;
        return std::unexpected(missing_state_sentence(field, command));
    }

private:
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};
