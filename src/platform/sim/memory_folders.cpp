/*
 * Holds the drives as a tree of nodes under a nameless root. The adding calls walk the tree, make
 * what is missing and then overwrite the node they reach; the reading calls walk it without making
 * anything. The tree is only touched under its guard, and entries and contents leave as copies, so
 * no pointer to a node outlives the hold.
 */
#include "platform/sim/memory_folders.hpp"

#include <algorithm>
#include <vector>

#include "base/ascii.hpp"
#include "platform/sim/windows_names.hpp"

struct MemoryFolders::Node {
    FolderEntry entry;
    std::string content;
    bool refuses = false;
    std::optional<std::size_t> breaks_after;
    std::vector<std::unique_ptr<Node>> children;  // in the order they were added

    Node* child(std::string_view name) {
        const std::string folded = ascii_lower(name);
        const auto found = std::ranges::find_if(
            children, [&](const auto& node) { return ascii_lower(node->entry.name) == folded; });
        return found == children.end() ? nullptr : found->get();
    }
    // A link to a folder carries both flags, so it isn't a folder here: walks and listings stop at
    // it.
    bool is_folder() const {
        return (entry.attributes & file_attribute::directory) && !(entry.attributes & file_attribute::reparse_point);
    }
};

namespace {

// C:\Games\X gives "C:", "Games" and "X"; a path that can't be split gives no names.
std::vector<std::string> names_of(std::string_view path) {
    std::vector<std::string> names;
    const auto parts = split_windows_path(path);
    if (!parts) return names;
    names.push_back(std::string(1, parts->drive) + ":");
    names.insert(names.end(), parts->names.begin(), parts->names.end());
    return names;
}

using Node = MemoryFolders::Node;
using Drives = std::unique_ptr<Node>;

Drives drive_list() {
    auto drives = std::make_unique<Node>();
    drives->entry.attributes = file_attribute::directory;
    return drives;
}

Node* find(Node& drives, std::string_view path) {
    const auto names = names_of(path);
    // Without this, a path that can't be split would find the root itself.
    if (names.empty()) return nullptr;
    Node* here = &drives;
    for (const auto& name : names) {
        // Tested before each step down but not on the last node, so a link or a file can be found,
        // but nothing beneath it.
        if (!here->is_folder()) return nullptr;
        here = here->child(name);
        if (!here) return nullptr;
    }
    return here;
}

Node& make(Node& drives, std::string_view path) {
    Node* here = &drives;
    for (const auto& name : names_of(path)) {
        Node* next = here->child(name);
        if (!next) {
            here->children.push_back(std::make_unique<Node>());
            next = here->children.back().get();
            // Missing names become folders, the last one too; the caller then sets what that one
            // is. A name already there keeps its first spelling and its place in the listing.
            next->entry = {name, file_attribute::directory, 0, 0};
        }
        here = next;
    }
    return *here;
}

}  // namespace

MemoryFolders::MemoryFolders() : drives_(drive_list()) {}
MemoryFolders::~MemoryFolders() = default;

void MemoryFolders::add_folder(std::string_view path) {
    drives_.with([&](Drives& drives) {
        Node& node = make(*drives, path);
        // Entries already in the folder stay, since only its own attributes are set.
        node.entry.attributes = file_attribute::directory;
        node.entry.reparse_tag = 0;
    });
}

void MemoryFolders::add_file(std::string_view path, std::string content, std::optional<uint64_t> size) {
    drives_.with([&](Drives& drives) {
        Node& node = make(*drives, path);
        node.entry.attributes = file_attribute::archive;
        node.entry.reparse_tag = 0;
        // The content's size must be taken before the content is moved away below.
        node.entry.size = size.value_or(content.size());
        node.content = std::move(content);
        node.children.clear();
    });
}

void MemoryFolders::add_link(std::string_view path, bool to_folder, bool junction) {
    drives_.with([&](Drives& drives) {
        Node& node = make(*drives, path);
        node.entry.attributes = file_attribute::reparse_point | (to_folder ? file_attribute::directory : 0);
        node.entry.reparse_tag = junction ? reparse_tag::mount_point : reparse_tag::symlink;
        node.entry.size = 0;
        node.children.clear();
    });
}

void MemoryFolders::refuse_listing(std::string_view folder) {
    drives_.with([&](Drives& drives) { make(*drives, folder).refuses = true; });
}

void MemoryFolders::break_listing(std::string_view folder, std::size_t entries) {
    drives_.with([&](Drives& drives) { make(*drives, folder).breaks_after = entries; });
}

ListingEnd MemoryFolders::list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) {
    struct Listing {
        std::vector<FolderEntry> entries;
        std::optional<std::size_t> breaks_after;
    };
    const auto listing = drives_.with([&](const Drives& drives) -> std::optional<Listing> {
        const Node* node = find(*drives, folder);
        if (!node || !node->is_folder() || node->refuses) return std::nullopt;
        Listing taken{{}, node->breaks_after};
        for (const auto& child : node->children) taken.entries.push_back(child->entry);
        return taken;
    });
    if (!listing) return ListingEnd::cannot_open;
    // The visitor runs without the lock, so that it may read the disk itself.
    const auto& [entries, breaks_after] = *listing;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With three entries and a break after 2, two are visited and the third isn't.
        if (breaks_after && i == *breaks_after) return ListingEnd::broken;
        if (!visit(entries[i])) return ListingEnd::stopped;
    }
    // A break set at the exact number of entries falls here, as the loop ends first; one set
    // higher never comes, and the listing is complete.
    return breaks_after == entries.size() ? ListingEnd::broken : ListingEnd::complete;
}

std::optional<std::string> MemoryFolders::read_file(std::string_view path, std::size_t max_bytes) {
    return drives_.with([&](const Drives& drives) -> std::optional<std::string> {
        const Node* node = find(*drives, path);
        // Only a node with exactly the archive flag is read, so folders and links give nothing.
        // The limit is held against the stored content, not the reported size: "abc" listed as
        // 5000 bytes is read with a limit of 10.
        if (!node || node->entry.attributes != file_attribute::archive || node->content.size() > max_bytes)
            return std::nullopt;
        return node->content;
    });
}

bool MemoryFolders::exists(std::string_view path) {
    return drives_.with([&](const Drives& drives) { return find(*drives, path) != nullptr; });
}
