// Windows drives held in memory, for tests and for the plausible desktop's launchers. Paths
// are Windows paths on any drive letter; names match whatever the case of their ASCII
// letters, and a folder lists its entries in the order they were added.
//
// Besides folders and files it holds what a real disk does to a reader now and then: a
// link (a name-surrogate reparse point, listed but never followed), a folder that cannot be
// opened, and a listing that breaks off midway.
#pragma once
#include <memory>

#include "base/guarded.hpp"
#include "platform/folder_reader.hpp"

class MemoryFolders : public FolderReader {
public:
    MemoryFolders();
    ~MemoryFolders() override;

    // Each makes the folders above it where they are missing; giving a name again replaces
    // what it named.
    void add_folder(std::string_view path);
    // The size is what a listing reports; without one it is the content's.
    void add_file(std::string_view path, std::string content = {}, std::optional<uint64_t> size = std::nullopt);
    // A symbolic link to a folder or a file, or, with `junction`, a junction.
    void add_link(std::string_view path, bool to_folder, bool junction = false);
    // The folder is listed in its parent but cannot itself be opened.
    void refuse_listing(std::string_view folder);
    // Listing the folder fails after handing over its first `entries` entries.
    void break_listing(std::string_view folder, std::size_t entries);

    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override;
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override;
    bool exists(std::string_view path) override;

    struct Node;

private:
    Guarded<std::unique_ptr<Node>> drives_;  // a folder whose entries are the drives, "C:" and so on
};
