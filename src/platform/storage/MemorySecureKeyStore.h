/*
 * Keeps secrets in a map for the life of the object, with no file behind it, so Set and Delete
 * have no failure to report and return true.
 */
#pragma once

#include <functional>
#include <map>

#include "platform/storage/ISecureKeyStore.h"

namespace Platform {

class MemorySecureKeyStore final : public ISecureKeyStore {
public:
    std::optional<std::string> Get(std::string_view key) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::string_view key, std::string_view value) override {
        // Overwrites the value of a key that already exists.
        values_.insert_or_assign(std::string(key), std::string(value));
        return true;
    }
    bool Delete(std::string_view key) override {
        const auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
        return true;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Platform
