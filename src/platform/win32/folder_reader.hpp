// Folders and files of the Windows disk, through the wide-character find and file calls.
#pragma once
#include "platform/folder_reader.hpp"

class Win32FolderReader : public FolderReader {
public:
    ListingEnd list(std::string_view folder, const std::function<bool(const FolderEntry&)>& visit) override;
    std::optional<std::string> read_file(std::string_view path, std::size_t max_bytes) override;
    bool exists(std::string_view path) override;
};
