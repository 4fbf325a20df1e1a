// The Windows registry, read as Windows keeps it: a value is a type number and its bytes.
// What the bytes mean (a number, a text) is the reader's business, so that every reader
// applies the same rules to the same bytes on either machine.
#pragma once
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RegistryRoot { local_machine, current_user };

// Windows' numbers for the value types.
namespace registry_type {
inline constexpr uint32_t sz = 1;
inline constexpr uint32_t expand_sz = 2;
inline constexpr uint32_t binary = 3;
inline constexpr uint32_t dword = 4;
inline constexpr uint32_t dword_big_endian = 5;
inline constexpr uint32_t multi_sz = 7;
inline constexpr uint32_t qword = 11;
}  // namespace registry_type

struct RegistryValue {
    uint32_t type = registry_type::binary;
    std::vector<uint8_t> data;  // texts as Windows stores them: UTF-16, little-endian
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// Which of the two registries of 64-bit Windows a key is opened in: `bits32` and `bits64`
// are what KEY_WOW64_32KEY and KEY_WOW64_64KEY ask for, `native` is the program's own (the
// 64-bit one, the program being 64-bit).
enum class RegistryView { native, bits32, bits64 };

// One key, open until the object goes. Its subkeys open in the view it was opened in.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // The names of its subkeys in the registry's order; a name that cannot be read is passed
    // over and the listing goes on.
    virtual std::vector<std::string> subkey_names() = 0;
    // None when the subkey is missing or cannot be opened.
    virtual std::unique_ptr<RegistryKey> open_subkey(std::string_view name) = 0;
    // The value, whole; none when it is missing or cannot be read.
    virtual std::optional<RegistryValue> value(std::string_view name) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // The key for reading; none when it is missing or cannot be opened.
    virtual std::unique_ptr<RegistryKey> open_key(RegistryRoot root, std::string_view key, RegistryView view) = 0;
    // The value `name` of the key `key` (a path below the root such as
    // SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM), whole, whatever its size. None when
    // the key or the value is missing or cannot be read.
    virtual std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key,
                                                    std::string_view name) = 0;
};

// The machine's registry: Windows' own, or on Linux the simulated one that the world file
// of BRIVEL_SIM_WORLD describes. Only the simulated one can fail: a world file that cannot be
// read or whose registry is wrong, with the sentence that says why.
std::expected<std::shared_ptr<Registry>, std::string> make_registry();
