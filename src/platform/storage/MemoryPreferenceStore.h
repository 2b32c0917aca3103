/*
 * Declares a preference store held wholly in a map, which also serves as the read cache of the
 * SQLite store. The typed setters wrap their value in a variant and pass it to Put, so replacing a
 * value works the same for each type.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/storage/IPreferenceStore.h"

namespace Platform {

using PreferenceValue = std::variant<int, float, std::string>;

// Preferences that live only as long as the object; the default store and the tests' store.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void Save() override {}

    // Public so that the SQLite store can load its rows and mirror its writes without choosing a
    // setter by type.
    void Put(std::string_view key, PreferenceValue value);
    const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return values_; }

private:
    // The std::less<> comparator lets find take a string_view without building a string.
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace Platform
