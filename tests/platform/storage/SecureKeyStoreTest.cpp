/*
 * Tests a key store kept in a file that only its owner may access. The cases write values and
 * reopen the file, or prepare a file the store must not accept: one with wider permissions, broken
 * content or a symbolic link in its place. A refused file is expected to be moved aside with a
 * logged reason, and the store then starts empty and can write a fresh file.
 */
#include "platform/storage/SecureKeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/log/LogSink.h"
#include "platform/storage/MemorySecureKeyStore.h"
#include "StorageTestFolder.h"

using Platform::LogLevel;
using Platform::LogSink;
using Platform::SecureKeyStore;
namespace fs = std::filesystem;

namespace {
class SecureKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { LogSink::Clear(); }
    void TearDown() override { LogSink::Clear(); }

    // Returns just the permission bits. The struct starts zeroed, so if stat fails the result is 0
    // and matches none of the expected modes.
    static unsigned Mode(const fs::path& p) {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_mode & 0777;
    }

    StorageTestFolder folder;
    fs::path file = folder / "keys";
};
}  // namespace

TEST_F(SecureKeyStoreTest, KeepsValuesInAnOwnerOnlyFileAcrossInstances) {
    // With a mask of 0 the system removes no permission bits, so the 0600 seen below must come
    // from the store itself. The mask belongs to the whole process and is put back after the
    // block.
    const mode_t savedMask = ::umask(0);  // the mode must not depend on the umask
    {
        SecureKeyStore store(file);
        EXPECT_EQ(store.Get("token"), std::nullopt);
        EXPECT_TRUE(store.Set("token", "abc"));
        // Holds a zero byte, a line break, a space and a non-ASCII byte, all of which must survive
        // a file made of lines.
        EXPECT_TRUE(store.Set("bytes", std::string("\0\n \xff", 4)));
        EXPECT_TRUE(store.Set("token", "def"));
        EXPECT_TRUE(store.Set("gone", "x"));
        EXPECT_TRUE(store.Delete("gone"));
        EXPECT_TRUE(store.Delete("never"));
    }
    ::umask(savedMask);
    EXPECT_EQ(Mode(file), 0600u);
    SecureKeyStore store(file);
    EXPECT_EQ(store.Get("token"), "def");
    EXPECT_EQ(store.Get("bytes"), std::string("\0\n \xff", 4));
    EXPECT_EQ(store.Get("gone"), std::nullopt);
    int entries = 0;
    // Adds 1 for each entry other than the key file itself.
    for (const auto& e : fs::directory_iterator(folder.path())) entries += e.path() != file;
    EXPECT_EQ(entries, 0) << "no temporary file left behind";
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

TEST_F(SecureKeyStoreTest, RefusesAFileOthersCanAccess) {
    SecureKeyStore(file).Set("token", "secret");
    const std::string original = StorageTestFolder::ReadBytes(file);
    // Group read, others' read, and group read and write: any one of these is reason enough to
    // refuse the file.
    for (unsigned mode : {0640u, 0604u, 0660u}) {
        LogSink::Clear();
        ::chmod(file.c_str(), mode);
        SecureKeyStore store(file);
        EXPECT_EQ(store.Get("token"), std::nullopt) << std::oct << mode;
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "group or others")) << std::oct << mode;
        // The refused file is kept, untouched, beside a fresh one.
        const fs::path aside = file.string() + ".insecure-1";
        EXPECT_EQ(StorageTestFolder::ReadBytes(aside), original);
        // Writes the same key and value as at the start, since the next round moves this new file
        // aside and compares it with original.
        EXPECT_TRUE(store.Set("token", "secret"));
        EXPECT_EQ(Mode(file), 0600u);
        // Frees the name, so the next round's file is again insecure-1.
        fs::remove(aside);
    }
}

TEST_F(SecureKeyStoreTest, MalformedFilesAndLinksAreSetAside) {
    const char* bad[] = {"", "garbage", "tyrantfall-keys 1\nzz 00\n", "tyrantfall-keys 1\n61 62", "tyrantfall-keys 1\n616\n"};
    for (const char* text : bad) {
        LogSink::Clear();
        StorageTestFolder::WriteBytes(file, text);
        ::chmod(file.c_str(), 0600);
        SecureKeyStore store(file);
        EXPECT_EQ(store.Get("a"), std::nullopt);
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "malformed")) << text;
        EXPECT_EQ(StorageTestFolder::ReadBytes(file.string() + ".corrupt-1"), text);
        fs::remove(file.string() + ".corrupt-1");
    }
    const fs::path target = folder / "elsewhere";
    StorageTestFolder::WriteBytes(target, "tyrantfall-keys 1\n");
    // create_symlink fails on an existing name, so this step also relies on the last malformed
    // file having been moved away.
    fs::create_symlink(target, file);
    SecureKeyStore store(file);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "symbolic link"));
    EXPECT_TRUE(store.Set("k", "v"));
    EXPECT_FALSE(fs::is_symlink(file));
    // The write replaced the link with a regular file and did not follow it to the target.
    EXPECT_EQ(StorageTestFolder::ReadBytes(target), "tyrantfall-keys 1\n");
}

TEST_F(SecureKeyStoreTest, FailedWriteKeepsTheOldValue) {
    StorageTestFolder::WriteBytes(folder / "plainfile", "x");
    SecureKeyStore store(folder / "plainfile" / "keys");
    EXPECT_FALSE(store.Set("k", "v"));
    // A value that could not be written is not kept in memory either, so Get agrees with what Set
    // reported.
    EXPECT_EQ(store.Get("k"), std::nullopt);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Key store"));
}

TEST(MemorySecureKeyStore, GetSetDelete) {
    Platform::MemorySecureKeyStore store;
    EXPECT_TRUE(store.Set("a", "1"));
    EXPECT_TRUE(store.Set("a", "2"));
    EXPECT_EQ(store.Get("a"), "2");
    EXPECT_TRUE(store.Delete("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
}
