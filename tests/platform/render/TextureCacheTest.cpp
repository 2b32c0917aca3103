/*
 * Loads a small picture description from a temporary bundle and follows its bytes in and out of
 * the texture cache. The cache is static and outlives each case, so sizes are compared with a
 * value read beforehand, and teardown unloads the picture by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/AssetBundle.h"
#include "platform/render/TextureCache.h"
#include "../storage/StorageTestFolder.h"

using namespace Platform;

namespace {

// A bundle folder of its own with one picture; whatever a case loaded leaves memory after it.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { StorageTestFolder::WriteBytes(folder / (Picture + ".json"), R"({"width": 512, "height": 256})"); }
    // A Texture2D holding just the name is enough to unload. When the case has already freed the
    // picture, the call merely returns false.
    void TearDown() override { TextureCache::Unload(Texture2D{Picture}); }

    static inline const std::string Picture = "TextureCacheTest-Picture";
    // Declared before the bundle, which is built from this folder's path; members are initialised
    // in declaration order.
    StorageTestFolder folder;
    AssetBundle bundle{"tests/pictures", folder.path()};
};

TEST_F(TextureCacheTest, ALoadHoldsThePicturesBytesUntilItsUnload) {
    const std::size_t before = TextureCache::HeldBytes();
    auto texture = TextureCache::Load(bundle, Picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, Picture);
    EXPECT_TRUE(TextureCache::IsLoaded(*texture));
    EXPECT_GT(TextureCache::HeldBytes(), before);

    EXPECT_TRUE(TextureCache::Unload(*texture));
    EXPECT_FALSE(TextureCache::IsLoaded(*texture)) << "the reference keeps its name, not the memory";
    EXPECT_EQ(TextureCache::HeldBytes(), before);
    EXPECT_FALSE(TextureCache::Unload(*texture)) << "nothing left to free";
}

TEST_F(TextureCacheTest, APictureInMemoryIsNotReadAgainAndOneUnloadFreesItForEveryHolder) {
    auto first = TextureCache::Load(bundle, Picture);
    ASSERT_NE(first, nullptr);
    const std::size_t held = TextureCache::HeldBytes();
    // The file grows while the picture is held, so a second read would show up as a change in the
    // held bytes.
    StorageTestFolder::WriteBytes(folder / (Picture + ".json"), R"({"width": 4096, "height": 4096, "mips": true})");
    auto second = TextureCache::Load(bundle, Picture);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextureCache::HeldBytes(), held) << "served from memory";

    EXPECT_TRUE(TextureCache::Unload(*first));
    // Loads are not counted per holder: one unload through first also ends second, although both
    // pointers remain valid objects.
    EXPECT_FALSE(TextureCache::IsLoaded(*second));
    auto again = TextureCache::Load(bundle, Picture);
    ASSERT_NE(again, nullptr);
    EXPECT_GT(TextureCache::HeldBytes(), held) << "read afresh after its unload";
}

TEST_F(TextureCacheTest, APictureTheBundleCannotGiveIsRefusedWithItsReasonAndHoldsNothing) {
    StorageTestFolder::WriteBytes(folder / "Broken.json", "{not json");
    const std::size_t before = TextureCache::HeldBytes();
    struct Case {
        const char* name;
        const char* why;
    };
    // Three ways to fail: no such file, a file that does not parse, and a name that climbs out of
    // the bundle's folder. Each must return null, fill the error and leave the held bytes as they
    // were.
    for (const Case& c : {Case{"TextureCacheTest-Missing", "missing"}, Case{"Broken", "unreadable"}, Case{"../escape", "outside the bundle"}}) {
        std::string error;
        EXPECT_EQ(TextureCache::Load(bundle, c.name, &error), nullptr) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
        EXPECT_FALSE(TextureCache::IsLoaded(Texture2D{c.name})) << c.why;
    }
    EXPECT_EQ(TextureCache::HeldBytes(), before);
}

}  // namespace
