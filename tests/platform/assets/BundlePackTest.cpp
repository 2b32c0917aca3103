/*
 * Checks the packing of a bundle folder into one block of bytes and back, first by a round trip
 * through real folders and then with packs built byte by byte. Pack reads a folder, Unpack turns
 * the bytes into name and content pairs, and WriteFolder puts those pairs on disk again. The
 * hand-built packs spell out the format, so a change to the layout has to be made in HandPack too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/BundlePack.h"
#include "support/TempContent.h"

namespace {

using Platform::BundlePack;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A pack written by hand: one file with the given name and size field.
std::vector<std::uint8_t> HandPack(const std::string& name, std::uint64_t size, std::string_view data) {
    // The layout is the magic, a four-byte file count, then for the file a four-byte name length,
    // the name, an eight-byte size and the data. Numbers are little-endian: a size of 1000 is
    // written as E8 03 and six zero bytes. The size is a separate argument so that it can disagree
    // with the data.
    std::vector<std::uint8_t> out = Bytes("TFBP");
    for (int i = 0; i < 4; ++i) out.push_back(i == 0 ? 1 : 0);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((name.size() >> (8 * i)) & 0xFF));
    out.insert(out.end(), name.begin(), name.end());
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>((size >> (8 * i)) & 0xFF));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(BundlePackTest, AFolderTravelsWholeAndOnlyItsOwnFiles) {
    TestSupport::TempContent content;
    // b.json is written before a.json, so finding a.json first below shows that the pack orders
    // files by name.
    content.Write("scriptableobjects/b.json", "{\"B\":2}");
    content.Write("scriptableobjects/a.json", "{\"A\":1}");
    content.Write("scriptableobjects/inner/c.json", "{}");  // another bundle's folder
    std::vector<std::uint8_t> packed;
    std::string error;
    ASSERT_TRUE(BundlePack::Pack(content.Root() / "scriptableobjects", packed, error)) << error;
    std::vector<BundlePack::File> files;
    ASSERT_TRUE(BundlePack::Unpack(packed, files, error)) << error;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "a.json");
    EXPECT_EQ(files[0].second, Bytes("{\"A\":1}"));
    EXPECT_EQ(files[1].first, "b.json");

    ASSERT_TRUE(BundlePack::WriteFolder(content.Root() / "cache" / "scriptableobjects", files, error)) << error;
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(BundlePack::Pack(content.Root() / "cache" / "scriptableobjects", again, error));
    // Equal bytes mean that a pack depends on the names and contents of the files, not on which
    // folder they came from.
    EXPECT_EQ(again, packed);
}

TEST(BundlePackTest, MalformedAndHostilePacksAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // A correct pack with one byte too many, so the extra byte is the only thing to refuse.
    std::vector<std::uint8_t> trailing = HandPack("a.json", 2, "{}");
    trailing.push_back(0);
    // The count case gives its length of 8 explicitly, because the text holds zero bytes and a
    // plain literal would end at the first one. It announces two files and then stops.
    const Case cases[] = {
        {"empty", {}},
        {"wrong magic", Bytes("ABCD\0\0\0\0")},
        {"count without files", Bytes(std::string("TFBP\x02\0\0\0", 8))},
        {"size past the end", HandPack("a.json", 1000, "{}")},
        {"name leaving the folder", HandPack("../evil.json", 2, "{}")},
        {"absolute name", HandPack("/etc/passwd", 2, "{}")},
        {"name in a sub-folder", HandPack("x/a.json", 2, "{}")},
        {"backslash name", HandPack("..\\a.json", 2, "{}")},
        {"trailing bytes", trailing},
    };
    for (const Case& c : cases) {
        std::vector<BundlePack::File> files;
        std::string error;
        EXPECT_FALSE(BundlePack::Unpack(c.bytes, files, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::vector<BundlePack::File> files;
    std::string error;
    // The counterpart of the refusals: the same helper with an honest size and a plain name is
    // accepted, so the cases above fail because of what they change, not because of HandPack's
    // layout.
    EXPECT_TRUE(BundlePack::Unpack(HandPack("a.json", 2, "{}"), files, error)) << error;
}

}  // namespace
