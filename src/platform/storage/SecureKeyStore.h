#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "platform/storage/ISecureKeyStore.h"

namespace Platform {

// Secrets in a file only its owner may read or write (mode 0600). Every change writes a new file
// beside the old one, flushes it and renames it over, so the file is always whole.
//
// A file that group or others may access, that belongs to another user or is not a plain file is
// not read: it is logged, renamed to "<file>.insecure-N" and the store starts empty. An unreadable
// or malformed file is renamed to "<file>.corrupt-N" the same way.
class SecureKeyStore final : public ISecureKeyStore {
public:
    explicit SecureKeyStore(std::filesystem::path file = DefaultPath());

    // "keys" in the user's data folder.
    static std::filesystem::path DefaultPath();
    const std::filesystem::path& Path() const { return path_; }

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

    static constexpr std::size_t MaxFileBytes = 1 << 20;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    void Load();
    bool Persist(const Values& values);

    std::filesystem::path path_;
    Values values_;
};

}  // namespace Platform
