/*
 * Checks how JSON assets are found, parsed and converted, using files written to a temporary
 * content folder. While a TempContent lives, the loader's root points at its folder, and when it
 * goes the earlier root is back, so each test that writes files creates one before it loads. Load,
 * ReadJson and LoadAsset hand back a result that tests as true or false, with the value in Asset
 * or the reason in Error. The last test leaves files aside and follows requests to unload unused
 * assets from frame to frame.
 */
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/Resources.h"
#include "platform/assets/UnusedAssets.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SampleAsset {
    // The default is not zero, so a field the JSON leaves out can be told from one that was
    // overwritten with an empty value.
    int Count = 7;
    std::string Title = "untitled";
    std::vector<float> Values;
};

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as SampleAsset. RequireObject runs first so that a document such as [1, 2, 3] is
// refused as a whole before any key is looked up in it.
void from_json(const nlohmann::json& j, SampleAsset& a) {
    Platform::Json::RequireObject(j, "SampleAsset");
    Platform::Json::Read(j, "Count", a.Count);
    Platform::Json::Read(j, "Title", a.Title);
    Platform::Json::Read(j, "Values", a.Values);
}

using Platform::AssetBundle;
using Platform::AssetLoader;

TEST(AssetLoader, LoadsByFolderAndNameKeepingDefaultsForOmittedFields) {
    TestSupport::TempContent content;
    // Count is left out on purpose: it must still be 7 after the load.
    content.WriteAsset("config", "Sample", R"({"Title": "Lair", "Values": [1.5, 2]})");

    auto result = AssetLoader::Load<SampleAsset>("config", "Sample");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Asset->Title, "Lair");
    EXPECT_EQ(result.Asset->Count, 7);
    // 1.5 and 2 have exact float representations, so comparing the vectors with plain equality is
    // sound here.
    EXPECT_EQ(result.Asset->Values, (std::vector<float>{1.5f, 2.f}));
}

TEST(AssetLoader, EveryFailureIsAnErrorNamingTheAsset) {
    TestSupport::TempContent content;
    // The text stops inside a string, so the parser itself fails; the next two files are
    // well-formed JSON and fail only in from_json.
    content.WriteAsset("config", "Truncated", R"({"Title": "Lai)");
    content.WriteAsset("config", "WrongType", R"({"Count": "seven"})");
    content.WriteAsset("config", "NotAnObject", R"([1, 2, 3])");

    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"Missing", "not found"},
        {"Truncated", "malformed JSON"},
        {"WrongType", "type must be number"},
        {"NotAnObject", "must be a JSON object"},
        {"../escape", "invalid asset name"},
        {"/etc/passwd", "invalid asset name"},
        {"", "invalid asset name"},
    };
    for (const auto& c : cases) {
        auto result = AssetLoader::Load<SampleAsset>("config", c.name);
        EXPECT_FALSE(result) << c.name;
        // The name is expected just as it was passed in, even when it is refused: "../escape" must
        // show up as "config/../escape", and the empty name leaves just "config/" to look for.
        EXPECT_NE(result.Error.find(std::string("config/") + c.name), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find(c.reason), std::string::npos) << c.name << ": " << result.Error;
    }
    // The folder is checked as well as the name, so a plain name cannot make up for a folder that
    // climbs out of the root.
    EXPECT_FALSE(AssetLoader::Load<SampleAsset>("../outside", "Sample"));
}

// A number written with a fraction or an exponent beyond a 32-bit whole number fits no field: the
// cast into one would be undefined (a bundle table's check sum of 7.77778e+38 once reached it), so
// the document is refused as it is read, naming the asset and where the number lies. Numbers up to
// the limit, and whole numbers written as such, read as before.
TEST(AssetLoader, ANumberBeyondEveryFieldsRangeRefusesTheDocumentAsItIsRead) {
    TestSupport::TempContent content;
    // The expected place is a path of keys and zero-based indexes, followed by the number as the
    // JSON library prints it, not as the file spells it: 3e10 is reported as 30000000000.0. "Deep"
    // goes through four nested arrays, hence /a/0/0/0/0/b/1. "First" holds two numbers that are
    // too large, and the earlier one is named. In "WholeNumbers", Ticks is far above 2147483647
    // but has neither fraction nor exponent, while 1e9 has an exponent but lies below the limit.
    const struct {
        const char* name;
        const char* json;
        const char* where;  // empty: the document reads
    } cases[] = {
        {"CheckSum", R"({"AndroidBundles": [{"Id": "scriptableobjects/misc", "Size": 8459, "CheckSum": 7.77778e+38}]})",
         "/AndroidBundles/0/CheckSum = 7.77778e+38"},
        {"Negative", R"({"Count": -2147483648.5})", "/Count = -2147483648.5"},
        {"Deep", R"({"a": [[[[{"b": [0.5, 1e300]}]]]]})", "/a/0/0/0/0/b/1 = 1e+300"},
        {"First", R"({"Values": [3e10, 4e10]})", "/Values/0 = 30000000000.0"},
        {"AtTheLimit", R"({"Count": 2147483647.0, "Values": [-2147483647.0, 1.5]})", ""},
        {"WholeNumbers", R"({"Ticks": 638000000000000000, "Values": [1e9]})", ""},
    };
    for (const auto& c : cases) {
        content.WriteAsset("config", c.name, c.json);
        const auto read = AssetLoader::ReadJson("config", c.name);
        if (*c.where == '\0') {
            EXPECT_TRUE(read) << c.name << ": " << read.Error;
            continue;
        }
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.Error.find(std::string("config/") + c.name), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.find(std::string("the number ") + c.where + " is beyond what any field holds"), std::string::npos)
            << read.Error;
        // The typed load fails the same way, before any field is converted.
        EXPECT_FALSE(AssetLoader::Load<SampleAsset>("config", c.name)) << c.name;
    }
}

TEST(AssetLoader, DefaultsToTheBuildContentFolderAndCanBeRepointed) {
    // Start from the built-in root whatever an earlier test in the same process left behind.
    AssetLoader::ResetContentRoot();
    const auto builtIn = AssetLoader::ContentRoot();
    EXPECT_EQ(builtIn, std::filesystem::path(TF_CONTENT_DIR));
    {
        // The inner block ends this object's life before the last check, which is what puts the
        // root back.
        TestSupport::TempContent content;
        EXPECT_EQ(AssetLoader::ContentRoot(), content.Root());
    }
    EXPECT_EQ(AssetLoader::ContentRoot(), builtIn);
}

TEST(AssetBundle, OpensAFolderAndKeepsItWhenTheRootMoves) {
    TestSupport::TempContent content;
    content.WriteBundleAsset("scriptableobjects/essential", "Sample", R"({"Count": 3})");
    content.WriteBundleAsset("scriptableobjects/essential", "Other", R"({})");
    // A file with another extension, to show that the bundle lists and finds only its JSON assets.
    content.WriteBundleFile("scriptableobjects/essential", "readme.txt", "not an asset");
    // A folder outside the bundle folder is no bundle.
    content.WriteAsset("scriptableobjects/loose", "Sample", R"({"Count": 3})");
    EXPECT_EQ(AssetBundle::Open("scriptableobjects/loose"), nullptr);

    std::string error;
    EXPECT_EQ(AssetBundle::Open("scriptableobjects/missing", &error), nullptr);
    EXPECT_NE(error.find("scriptableobjects/missing"), std::string::npos);
    EXPECT_EQ(AssetBundle::Open("../x"), nullptr);

    auto bundle = AssetBundle::Open("scriptableobjects/essential");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->Contains("Sample"));
    EXPECT_FALSE(bundle->Contains("readme"));
    // The names come without their extension and in sorted order: "Other" was written second but
    // is listed first.
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"Other", "Sample"}));

    TestSupport::TempContent elsewhere;  // the loader now points at another, empty folder
    // Were the name resolved against the current root, this would look in the empty folder and
    // fail; the bundle has to remember the folder it was opened on.
    auto sample = bundle->LoadAsset<SampleAsset>("Sample");
    ASSERT_TRUE(sample) << sample.Error;
    EXPECT_EQ(sample.Asset->Count, 3);

    auto missing = bundle->LoadAsset<SampleAsset>("Nope");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("scriptableobjects/essential/Nope"), std::string::npos);
}

TEST(Resources, LoadsBuiltInResourcesByPath) {
    TestSupport::TempContent content;
    // The path given to Resources is relative to the Resources folder and has no extension, so
    // "Misc/Sample" stands for Sample in Resources/Misc.
    content.WriteAsset("Resources/Misc", "Sample", R"({"Title": "errors"})");
    EXPECT_TRUE(Platform::Resources::Exists("Misc/Sample"));
    auto result = Platform::Resources::Load<SampleAsset>("Misc/Sample");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Asset->Title, "errors");
    EXPECT_FALSE(Platform::Resources::Load<SampleAsset>("Misc/Absent"));
}

// The engine's unloading of unreferenced assets: each request counted, none done in the frame it was
// asked in, each done from the next frame on.
class UnusedAssetsTest : public TestSupport::EngineFixture {};

TEST_F(UnusedAssetsTest, ARequestIsCountedAndDoneFromTheNextFrameOn) {
    // The counter may already have moved before this test, so only the difference is compared.
    const int before = Platform::UnusedAssets::Requests();
    Step(1);
    const Platform::UnusedAssets::Unloading first = Platform::UnusedAssets::Unload();
    // A second request in the same frame is counted separately and gets its own handle, not merged
    // into the first.
    const Platform::UnusedAssets::Unloading second = Platform::UnusedAssets::Unload();
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 2);
    EXPECT_FALSE(first.IsDone()) << "not in the frame it was asked in";
    EXPECT_FALSE(second.IsDone());
    Step(1);
    // The same handles are asked again after the step, so IsDone has to reflect the current frame,
    // not the state at the time of the request.
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    Step(3);
    EXPECT_TRUE(first.IsDone()) << "and stays done";
}

}  // namespace
