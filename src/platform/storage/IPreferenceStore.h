#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Small typed values kept on the device between runs, by key. A value read as a type other than
// the one it was stored as reads as the default. Setting a key replaces its value and type.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything set so far survive a power loss, not just a crash of the app.
    virtual void Save() = 0;
};

}  // namespace Platform
