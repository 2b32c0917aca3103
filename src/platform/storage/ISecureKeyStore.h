#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Secrets (tokens, keys) by name, kept where only the device's owner can read them.
class ISecureKeyStore {
public:
    virtual ~ISecureKeyStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // False (and logged) when the value could not be stored; the old value then stays.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // True when the key is gone (also when it was never there).
    virtual bool Delete(std::string_view key) = 0;
};

}  // namespace Platform
