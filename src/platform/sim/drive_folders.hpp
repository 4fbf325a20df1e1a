// Windows drives made of folders of the machine the simulation runs on: each drive letter
// maps to a folder, and a path on a letter that maps to none does not exist.
//
// Names match whatever the case of their ASCII letters (the first match in byte order wins
// where a folder holds several). A folder lists its entries in the order of their names,
// letter case aside, as Windows' own file system lists them. A symbolic link is listed as a
// name-surrogate reparse point of size 0, a folder when it leads to one. A name that holds a
// backslash, which no Windows name can, is not listed.
#pragma once
#include <filesystem>
#include <map>

#include "platform/folder_reader.hpp"

class DriveFolders : public FolderReader {
public:
    explicit DriveFolders(std::map<char, std::filesystem::path> drives) : drives_(std::move(drives)) {}

    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override;
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override;
    bool exists(std::string_view path) override;

private:
    // The folder of this machine that the Windows path names; none when it names nothing.
    std::optional<std::filesystem::path> resolve(std::string_view path) const;

    std::map<char, std::filesystem::path> drives_;  // by upper-case letter
};
