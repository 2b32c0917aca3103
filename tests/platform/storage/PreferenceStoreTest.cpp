/*
 * Holds preference stores to one set of rules and then tests what only the SQLite store has to
 * handle. The shared cases run once per factory, so the memory and SQLite stores must behave
 * alike. The SQLite cases write files directly, as raw bytes or through a separate connection,
 * then open a store on them and look at the values, the log and any file moved aside. The last
 * cases cover the default path and the static PlayerPrefs front, both of which touch process-wide
 * state and put it back or release it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "platform/log/LogSink.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "StorageTestFolder.h"

using Platform::IPreferenceStore;
using Platform::LogLevel;
using Platform::LogSink;
using Platform::MemoryPreferenceStore;
using Platform::SqlitePreferenceStore;
namespace fs = std::filesystem;

namespace {
// One kind of store to test: a name for the test's suffix and a function that builds the store at
// a given path. The memory factory ignores the path.
struct StoreFactory {
    const char* name;
    std::function<std::unique_ptr<IPreferenceStore>(const fs::path&)> make;
};

class PreferenceStoreRules : public ::testing::TestWithParam<StoreFactory> {
protected:
    StorageTestFolder folder;
    // Built after the folder, whose path it needs, and destroyed before it, so a database file is
    // closed before its folder is removed.
    std::unique_ptr<IPreferenceStore> store = GetParam().make(folder / "prefs.db");
};
}  // namespace

TEST_P(PreferenceStoreRules, TypedValuesDefaultsAndMismatches) {
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    EXPECT_FALSE(store->HasKey("missing"));

    store->SetInt("gold", INT_MIN);
    store->SetFloat("volume", 0.1f);
    // The appended zero byte keeps the text after it in the string. A store that cut values at a
    // zero, or pasted them into an SQL statement, could not return this one unchanged.
    const std::string awkward = std::string("it's \"quoted\"") + '\0' + "and'; DROP TABLE prefs; --";
    store->SetString("name", awkward);
    EXPECT_EQ(store->GetInt("gold"), INT_MIN);
    EXPECT_EQ(store->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store->GetString("name"), awkward);

    // Read as another type: the default.
    EXPECT_EQ(store->GetInt("name", -1), -1);
    // Numbers are not converted either: gold holds an int, so reading it as a float gives the
    // default.
    EXPECT_EQ(store->GetFloat("gold", -1), -1.0f);
    EXPECT_EQ(store->GetString("volume", "d"), "d");

    // Setting replaces value and type.
    store->SetString("gold", "lots");
    EXPECT_EQ(store->GetInt("gold", 3), 3);
    EXPECT_EQ(store->GetString("gold"), "lots");
    store->SetInt("", 5);
    EXPECT_EQ(store->GetInt(""), 5);
}

TEST_P(PreferenceStoreRules, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the other keys alone.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->Save();
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreRules,
    ::testing::Values(StoreFactory{"Memory", [](const fs::path&) { return std::make_unique<MemoryPreferenceStore>(); }},
                      StoreFactory{"Sqlite",
                                   [](const fs::path& p) { return std::make_unique<SqlitePreferenceStore>(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so messages from earlier tests would spoil the
    // counts and searches below.
    void SetUp() override { LogSink::Clear(); }
    void TearDown() override { LogSink::Clear(); }

    StorageTestFolder folder;
    fs::path file = folder / "prefs.db";
};
}  // namespace

TEST_F(SqlitePreferenceStoreTest, EveryChangeReachesTheFileAtOnce) {
    SqlitePreferenceStore writer(file);
    EXPECT_TRUE(writer.IsPersistent());
    writer.SetInt("level", 12);
    writer.SetFloat("ratio", 0.3333333f);
    // The explicit length of 3 keeps the zero byte and the b; built from the bare literal, the
    // string would end after the a.
    writer.SetString("token", std::string("a\0b", 3));
    writer.SetInt("gone", 1);
    writer.DeleteKey("gone");
    {
        // A second reader while the writer is still open and has not saved.
        SqlitePreferenceStore reader(file);
        EXPECT_EQ(reader.GetInt("level"), 12);
        EXPECT_EQ(reader.GetFloat("ratio"), 0.3333333f);
        EXPECT_EQ(reader.GetString("token"), std::string("a\0b", 3));
        EXPECT_FALSE(reader.HasKey("gone"));
    }
    writer.DeleteAll();
    EXPECT_FALSE(SqlitePreferenceStore(file).HasKey("level"));
    // Two connections were open on one file at the same time, and neither logged an error.
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferenceStoreTest, GarbageFileIsMovedAsideNeverOverwritten) {
    const std::string garbage = "\x13\x37 this is not a database \xff\xfe" + std::string(5000, '\x5a');
    StorageTestFolder::WriteBytes(file, garbage);
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("anything"));
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "corrupt-1"));
        store.SetInt("fresh", 1);
    }
    // The rejected file is kept byte for byte, while the path itself now holds a new, working
    // database.
    EXPECT_EQ(StorageTestFolder::ReadBytes(file.string() + ".corrupt-1"), garbage);
    EXPECT_EQ(SqlitePreferenceStore(file).GetInt("fresh"), 1);

    // A second bad file goes beside the first, not over it.
    StorageTestFolder::WriteBytes(file, "again");
    SqlitePreferenceStore(file).SetInt("x", 1);
    EXPECT_EQ(StorageTestFolder::ReadBytes(file.string() + ".corrupt-1"), garbage);
    // The suffix counts up to a free name: corrupt-1 is taken by the first file, so this one
    // becomes corrupt-2.
    EXPECT_EQ(StorageTestFolder::ReadBytes(file.string() + ".corrupt-2"), "again");
}

TEST_F(SqlitePreferenceStoreTest, DamagedPagesAndForeignDatabasesAreMovedAside) {
    {
        SqlitePreferenceStore store(file);
        // 300 values of 200 characters are 60,000 bytes of text alone, enough to spread over many
        // pages.
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = StorageTestFolder::ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first 4096 bytes, with the SQLite header, stay intact. The file still looks like a
    // database at its start, so the damage shows only when the later pages are read.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\xab';
    StorageTestFolder::WriteBytes(file, bytes);
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_TRUE(store.IsPersistent());
    }

    // A database of some other program, with a table of the same name.
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // A sound database whose prefs table has other columns. Having the right table name is not
    // enough for the store to adopt it.
    sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SqlitePreferenceStore store(other);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(fs::exists(other.string() + ".corrupt-1"));
}

TEST_F(SqlitePreferenceStoreTest, RowsOfUnknownFormAreSkipped) {
    // The temporary store creates the file and its table, then closes at the end of the statement,
    // before the raw connection opens.
    SqlitePreferenceStore(file).SetInt("good", 4);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Each row breaks one expectation: a type number the store does not accept, a number above the
    // int maximum of 2147483647, and text under the type number that big uses for a number.
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('odd', 9, 'x'), ('big', 0, 99999999999), ('mixed', 0, 'text')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_FALSE(store.HasKey("mixed"));
    // One warning for each skipped row. Bad rows cost only themselves; the file stays in place and
    // the good row is still read.
    EXPECT_EQ(LogSink::Count(LogLevel::Warning), 3u);
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
}

TEST_F(SqlitePreferenceStoreTest, UnusablePlaceFallsBackToMemoryAndSaysSo) {
    // An ordinary file stands where the path needs a folder, so no database can be created below
    // it.
    StorageTestFolder::WriteBytes(folder / "plainfile", "x");
    SqlitePreferenceStore store(folder / "plainfile" / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "memory only"));
    store.SetInt("still", 3);
    // Values still work for the life of this store, and Save must cope with having no file behind
    // it.
    EXPECT_EQ(store.GetInt("still"), 3);
    store.Save();
    EXPECT_EQ(StorageTestFolder::ReadBytes(folder / "plainfile"), "x");
}

TEST(PreferencePaths, FollowXdgDataHomeWhenAbsolute) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the text getenv pointed to. Afterwards
    // savedXdg is only tested for null.
    const std::string saved = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/me", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultPath(), fs::path("/data/me/tyrantfall/prefs.db"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    const fs::path fallback = SqlitePreferenceStore::DefaultPath();
    EXPECT_EQ(fallback.filename(), "prefs.db");
    // A relative value is ignored. Going up two levels from prefs.db passes the application's
    // folder and reaches the usual share folder.
    EXPECT_EQ(fallback.parent_path().parent_path().filename(), "share");
    // A variable that was unset is removed again rather than set to an empty text, which is a
    // different state.
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(PlayerPrefs, ForwardsToTheInstalledStore) {
    Platform::PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("k"), 1);
    auto mine = std::make_shared<MemoryPreferenceStore>();
    Platform::PlayerPrefs::SetStore(mine);
    // Installing a store copies nothing across, so the key written to the previous one is not
    // found.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("k"));
    Platform::PlayerPrefs::SetString("s", "v");
    Platform::PlayerPrefs::SetFloat("f", 2.5f);
    EXPECT_EQ(mine->GetString("s"), "v");
    EXPECT_EQ(Platform::PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("s", 9), 9);
    Platform::PlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(mine->HasKey("s"));
    Platform::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(mine->HasKey("f"));
    Platform::PlayerPrefs::Release();
    // Writing after Release works without installing a store first, and the value no longer
    // reaches mine. The test's own pointer keeps mine alive for the check.
    Platform::PlayerPrefs::SetInt("after", 1);
    EXPECT_FALSE(mine->HasKey("after"));
    // Lets go of the store that the last write brought in, so the following tests do not inherit
    // it.
    Platform::PlayerPrefs::Release();
}
