/*
 * Checks the text form of the bundle cache, a run of [name;hash] entries with hashes of 32
 * hexadecimal digits: the order in which entries are written, what the reader accepts, and that
 * written text reads back the same.
 */
#include <gtest/gtest.h>

#include "app/assets/CVAssetBundleCache.h"

namespace {

using Corvane::Assets::CVAssetBundleCache;
using Platform::Hash128;

const char* HashA = "0123456789abcdef0123456789abcdef";
const char* HashB = "fedcba9876543210fedcba9876543210";
const char* HashC = "00000000000000000000000000000001";

TEST(CVAssetBundleCacheTest, EntriesAreWrittenInFirstAddOrderAndUpdatedInPlace) {
    CVAssetBundleCache cache;
    EXPECT_EQ(cache.ToText(), "");
    cache.AddOrUpdate("scriptableobjects/misc", *Hash128::Parse(HashA));
    EXPECT_EQ(cache.ToText(), std::string("[scriptableobjects/misc;") + HashA + "]");
    cache.AddOrUpdate("atlas/fonts", *Hash128::Parse(HashB));
    // Adding a known name replaces its hash but keeps its place, so this entry still comes before
    // atlas/fonts.
    cache.AddOrUpdate("scriptableobjects/misc", *Hash128::Parse(HashC));
    EXPECT_EQ(cache.ToText(), std::string("[scriptableobjects/misc;") + HashC + "][atlas/fonts;" + HashB + "]");
}

TEST(CVAssetBundleCacheTest, TheReaderSkipsStrayTextAndDropsUnfinishedOrDamagedEntries) {
    struct Case {
        const char* name;
        std::string text;
        // How many entries survive reading, not how many the text seems to hold: "[a;1234]"
        // expects 0.
        std::size_t entries;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"stray text around, second entry unclosed",
         std::string("junk[a;") + HashA + "]more junk[b;" + HashB, 1},
        {"two entries", std::string("[a;") + HashA + "][b;" + HashB + "]", 2},
        {"a hash of the wrong length", "[a;1234]", 0},
        {"not hexadecimal", "[a;zz23456789abcdef0123456789abcdef]", 0},
        {"bracket inside a name", std::string("[x[y;") + HashA + "]", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CVAssetBundleCache::FromText(c.text).Count(), c.entries) << c.name;
    }
    // The name runs from the first bracket to the semicolon, so the second bracket becomes part of
    // it.
    const auto cache = CVAssetBundleCache::FromText(std::string("[x[y;") + HashA + "]");
    ASSERT_NE(cache.Find("x[y"), nullptr);
    EXPECT_EQ(cache.Find("x[y")->CachedHash.ToString(), HashA);
}

TEST(CVAssetBundleCacheTest, WhatIsWrittenReadsBack) {
    CVAssetBundleCache cache;
    cache.AddOrUpdate("a", Hash128::Compute("a"));
    cache.AddOrUpdate("b/c", Hash128::Compute("bc"));
    const auto back = CVAssetBundleCache::FromText(cache.ToText());
    // Comparing the whole texts covers names, hashes and order at once.
    EXPECT_EQ(back.ToText(), cache.ToText());
    EXPECT_EQ(back.Find("b/c")->CachedHash, Hash128::Compute("bc"));
}

}  // namespace
