#pragma once

#include <filesystem>

#include "platform/storage/IPreferenceStore.h"
#include "platform/storage/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// Preferences in an SQLite file. Every change is written through at once in its own transaction
// (atomic; it survives a crash of the app), and Save checkpoints the log so it survives a power
// loss too. Reads come from a copy kept in memory.
//
// A file that is corrupt, unreadable or not a store of ours is renamed to "<file>.corrupt-N" with
// an error in the log and the store starts empty. When no file can be used (the folder cannot be
// written, the file is locked by another process, a move failed) the store keeps working in
// memory only and says so in the log and through IsPersistent.
class SqlitePreferenceStore final : public IPreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file = DefaultPath());
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // "prefs.db" in the user's data folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }
    bool IsPersistent() const { return db_ != nullptr; }

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    enum class OpenResult { Ok, Unusable, Failed };

    OpenResult TryOpen();
    void Close();
    void Write(std::string_view key, const PreferenceValue& value);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    MemoryPreferenceStore cache_;
};

}  // namespace Platform
