#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/IPreferenceStore.h"

namespace Platform {

// The game's access point to its preferences: forwards to the current store, which is an
// in-memory one until the app installs the file store. Release puts a fresh in-memory store back.
class PlayerPrefs {
public:
    static void SetStore(std::shared_ptr<IPreferenceStore> store);  // nullptr: a fresh in-memory store
    static IPreferenceStore& Store();
    static void Release();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace Platform
