/*
 * Keeps the registry as one ordered map from root, view and folded path to a key with its values.
 * The registry and the keys opened from it share that tree through a shared pointer, so a key
 * stays usable after the registry object is gone. Opened keys hold only their place and look it up
 * again under the lock on each call, so they see later writes. Each change of a value ends by
 * telling the watcher, still under the same lock.
 */
#include "platform/sim/registry.hpp"

#include <vector>

#include "base/ascii.hpp"
#include "platform/sim/windows_names.hpp"

namespace {

using Place = SimRegistry::Place;

// The path's names, without the empty ones that doubled or outer backslashes make.
std::vector<std::string> key_names(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The bound is inclusive and the step is one past the backslash, so a path's last name ends
    // the loop. In A\\B the ends are 1, 2 and 4: the second piece is empty and is dropped, leaving
    // A and B.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string folded_path(std::string_view path) {
    std::string folded;
    for (const auto& name : key_names(path)) folded += (folded.empty() ? "" : "\\") + ascii_lower(name);
    return folded;
}

// The key at the path and every key above it, made where missing, each named as first given.
SimRegistry::Key* make_path(SimRegistry::Tree& tree, RegistryRoot root, bool bits32, std::string_view key) {
    std::string path;
    // Stays null when the path holds no names, so callers that use the result must check it.
    SimRegistry::Key* made = nullptr;
    for (const auto& part : key_names(key)) {
        path += (path.empty() ? "" : "\\") + ascii_lower(part);
        // For Software\App in an empty tree this adds software, named Software, and then
        // software\app, named App, and returns the second. Making the parents too is what lets
        // subkey_names list them. Map entries do not move on later inserts, so the pointer stays
        // good.
        made = &tree.keys.try_emplace(Place{root, bits32, path}, SimRegistry::Key{part, {}}).first->second;
    }
    return made;
}

bool is_32_bit(RegistryView view) { return view == RegistryView::bits32; }

// The value in place of one of the same name, which keeps its spelling.
void put_value(SimRegistry::Key& key, std::string_view name, const RegistryValue& value) {
    // try_emplace leaves an existing entry alone and the assignment after it replaces just the
    // data: writing Mode and then MODE leaves one value, spelled Mode, with the second data.
    key.values.try_emplace(ascii_lower(name), SimRegistry::NamedValue{std::string(name), {}})
        .first->second.value = value;
}

// Called under the lock once a change is whole.
void tell_watcher(const SimRegistry::Tree& tree) {
    if (tree.watcher) tree.watcher(tree);
}

using Tree = SimRegistry::Tree;
using SharedTree = std::shared_ptr<Guarded<Tree>>;

class SimKey : public RegistryKey {
public:
    SimKey(SharedTree tree, Place place) : tree_(std::move(tree)), place_(std::move(place)) {}

    std::vector<std::string> subkey_names() override {
        return tree_->with([&](const Tree& tree) {
            const auto& [root, bits32, path] = place_;
            const std::string prefix = path + "\\";
            std::vector<std::string> names;
            // The map sorts by root, view and path, so all keys below this one stand together from
            // the first path that begins with the prefix. The backslash in the prefix keeps app2
            // out of the subkeys of app.
            for (auto it = tree.keys.lower_bound(Place{root, bits32, prefix}); it != tree.keys.end(); ++it) {
                const auto& [other_root, other_bits32, other_path] = it->first;
                if (other_root != root || other_bits32 != bits32 || !other_path.starts_with(prefix)) break;
                // Another backslash after the prefix marks a deeper key: under a, the path a\b is
                // listed and a\b\c is not.
                if (other_path.find('\\', prefix.size()) == std::string::npos) names.push_back(it->second.name);
            }
            return names;
        });
    }

    std::unique_ptr<RegistryKey> open_subkey(std::string_view name) override {
        const auto& [root, bits32, path] = place_;
        // The name may itself be a path of several keys, since it is folded like one.
        Place sub{root, bits32, path + "\\" + folded_path(name)};
        if (!tree_->with([&](const Tree& tree) { return tree.keys.contains(sub); })) return nullptr;
        return std::make_unique<SimKey>(tree_, std::move(sub));
    }

    std::optional<RegistryValue> value(std::string_view name) override {
        return tree_->with([&](const Tree& tree) -> std::optional<RegistryValue> {
            const auto key = tree.keys.find(place_);
            if (key == tree.keys.end()) return std::nullopt;
            const auto found = key->second.values.find(ascii_lower(name));
            if (found == key->second.values.end()) return std::nullopt;
            return found->second.value;
        });
    }

private:
    SharedTree tree_;
    Place place_;
};

// A key of the native view opened for writing.
class SimWritableKey : public WritableRegistryKey {
public:
    SimWritableKey(SharedTree tree, Place place) : tree_(std::move(tree)), place_(std::move(place)) {}

    std::expected<void, uint32_t> set_value(std::string_view name, const RegistryValue& value) override {
        return tree_->with([&](Tree& tree) -> std::expected<void, uint32_t> {
            // create_key has already made this key and nothing removes keys, so the subscript
            // finds it. write_error is not looked at here: a key opened before refuse_writes goes
            // on writing.
            put_value(tree.keys[place_], name, value);
            tell_watcher(tree);
            return {};
        });
    }

    std::expected<void, uint32_t> delete_value(std::string_view name) override {
        return tree_->with([&](Tree& tree) -> std::expected<void, uint32_t> {
            // Windows' answer for a value that is not there.
            if (tree.keys[place_].values.erase(ascii_lower(name)) == 0) return std::unexpected(uint32_t{2});
            tell_watcher(tree);
            return {};
        });
    }

private:
    SharedTree tree_;
    Place place_;
};

}  // namespace

SimRegistry::SimRegistry() : tree_(std::make_shared<Guarded<Tree>>()) {}

void SimRegistry::set_value(RegistryRoot root, std::string_view key, std::string_view name, RegistryValue value,
                            std::optional<RegistryView> view) {
    tree_->with([&](Tree& tree) {
        for (const bool bits32 : {false, true}) {
            // Without a view both rounds write; with bits32 only the second does, and with the
            // native view only the first.
            if (view && is_32_bit(*view) != bits32) continue;
            if (Key* made = make_path(tree, root, bits32, key)) put_value(*made, name, value);
        }
        // Told once after both rounds, so the watcher does not see a value in one view and still
        // missing in the other.
        tell_watcher(tree);
    });
}

std::optional<RegistryValue> SimRegistry::read_value(RegistryRoot root, std::string_view key, std::string_view name) {
    const auto opened = open_key(root, key, RegistryView::native);
    return opened ? opened->value(name) : std::nullopt;
}

std::unique_ptr<RegistryKey> SimRegistry::open_key(RegistryRoot root, std::string_view key, RegistryView view) {
    Place place{root, is_32_bit(view), folded_path(key)};
    if (!tree_->with([&](const Tree& tree) { return tree.keys.contains(place); })) return nullptr;
    return std::make_unique<SimKey>(tree_, std::move(place));
}

std::expected<std::unique_ptr<WritableRegistryKey>, uint32_t> SimRegistry::create_key(RegistryRoot root,
                                                                                     std::string_view key) {
    const std::optional<uint32_t> refused = tree_->with([&](Tree& tree) {
        // The check and the making share one lock, so a refused call leaves no keys behind. The
        // watcher is not told of a new key until a value changes.
        if (!tree.write_error) make_path(tree, root, false, key);
        return tree.write_error;
    });
    if (refused) return std::unexpected(*refused);
    return std::make_unique<SimWritableKey>(tree_, Place{root, false, folded_path(key)});
}

void SimRegistry::watch(std::function<void(const Tree&)> watcher) {
    tree_->with([&](Tree& tree) {
        tree.watcher = std::move(watcher);
        // Calling at once under the lock that installs the watcher leaves no gap in which a change
        // could be missed.
        tell_watcher(tree);
    });
}

void SimRegistry::refuse_writes(uint32_t error) {
    tree_->with([&](Tree& tree) { tree.write_error = error; });
}

RegistryValue dword_value(uint32_t number) {
    // Lowest byte first, as a REG_DWORD is stored: 0x12345678 becomes 78 56 34 12.
    return {registry_type::dword,
            {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
             static_cast<uint8_t>(number >> 24)}};
}
