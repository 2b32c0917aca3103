// Avatars by number: asset names, ranking frames, and the element that loads and shows them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/model/AvatarComponent.h"
#include "support/EngineFixture.h"

using Corvane::Players::AvatarCollection;
using Corvane::Players::AvatarComponent;
using Corvane::Players::AvatarType;

namespace {

// Checks how avatar numbers become asset names and how AvatarComponent loads those assets onto its
// widgets. The component finds its collection, ranking limit and texture loader in static places,
// which the fixture fills before each test and clears after it. The loader here only records
// requests, and a load ends when the test calls Arrive. A test can therefore finish loads in any
// order, even after a later Setup or after the widgets are destroyed.
AvatarCollection Collection() {
    AvatarCollection c;
    c.PlayerIconsAssetBundleName = "icons/players";
    c.GuildIconsAssetBundleName = "icons/guilds";
    // 7 is padded to 07 and 100 keeps its three digits, while 8 is not listed and so has no asset
    // name.
    c.PlayerAvatars = {"PlayerAvatar_", {1, 7, 100}};
    c.GuildAvatars = {"GuildAvatar_", {3}};
    c.GuildRankingFrames = {"RankingFrame_", {1, 2, 3, 4, 5}};
    return c;
}

TEST(AvatarCollectionTest, NumbersInTheirListNameTheirAssetWithTwoDigitsAtLeast) {
    const AvatarCollection c = Collection();
    // For players and guilds the number must be in that type's own list, so 7 names a player's
    // avatar but no guild's. For frames it is a place in the ranking, and better places get higher
    // frame numbers: place 1 gives 05, 3 gives 04, 4 gives 03, 50 gives 02, 51 and 100 give 01,
    // and 101 gives none.
    struct Row {
        int Id;
        AvatarType Type;
        const char* Name;
    } rows[] = {
        {7, AvatarType::Player, "PlayerAvatar_07"},   {100, AvatarType::Player, "PlayerAvatar_100"},
        {8, AvatarType::Player, ""},                  {3, AvatarType::Guild, "GuildAvatar_03"},
        {7, AvatarType::Guild, ""},                   {1, AvatarType::Frame, "RankingFrame_05"},
        {3, AvatarType::Frame, "RankingFrame_04"},    {4, AvatarType::Frame, "RankingFrame_03"},
        {50, AvatarType::Frame, "RankingFrame_02"},   {51, AvatarType::Frame, "RankingFrame_01"},
        {100, AvatarType::Frame, "RankingFrame_01"},  {101, AvatarType::Frame, ""},
        {0, AvatarType::Frame, ""},  // an unranked guild's place is no place, not the first
    };
    for (const Row& row : rows) {
        EXPECT_EQ(c.AvatartPathByPath(row.Id, row.Type), row.Name) << row.Id << " of type " << static_cast<int>(row.Type);
    }
}

class AvatarComponentTest : public TestSupport::EngineFixture {
protected:
    // Stands in for the texture loader and keeps each callback instead of calling it, so nothing
    // is shown until the test says so.
    struct Textures final : Corvane::Players::IAvatarTextures {
        struct Load {
            std::string Bundle, Asset;
            std::function<void(const std::string&)> Loaded;
        };
        std::vector<Load> Loads;
        void LoadTexture(const std::string& bundle, const std::string& asset,
                         std::function<void(const std::string&)> loaded) override {
            // The index is the order of the requests. A Setup asks for the avatar first and then,
            // if it shows one, for the ranking frame.
            Loads.push_back({bundle, asset, std::move(loaded)});
        }
        // The texture name is made from the asset's name, so a widget's text tells which load
        // filled it. A wrong index throws instead of reading past the end.
        void Arrive(std::size_t index) { Loads.at(index).Loaded("tex:" + Loads.at(index).Asset); }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        collection = Collection();
        // Points at a member of this fixture, so it must be cleared before the fixture goes.
        AvatarComponent::Collection = &collection;
        // Places 1 to 10 count as high; the frame test tries 10 and 11 on either side of this
        // limit.
        AvatarComponent::GuildRankingMaxSize = 10;
        texturesSlot.emplace(Corvane::Players::IAvatarTextures::Current, &textures);
        auto* object = Platform::GameObject::Create("Avatar");
        avatar = object->AddComponent<AvatarComponent>();
        avatar->AvatarTexture = Platform::ObjectRef<Platform::UI::Texture>(
            Platform::GameObject::Create("Picture")->AddComponent<Platform::UI::Texture>());
        frame = Platform::GameObject::Create("Frame")->AddComponent<Platform::UI::Texture>();
        sprite = Platform::GameObject::Create("PlainFrame")->AddComponent<Platform::UI::Sprite>();
        avatar->FrameTexture = Platform::ObjectRef<Platform::UI::Texture>(frame);
        avatar->FrameSprite = Platform::ObjectRef<Platform::UI::Sprite>(sprite);
        avatar->OnTextureLoaded.Register({this, &AvatarComponentTest::Shown});
    }
    void TearDown() override {
        // The engine goes first, while the collection and the loader are still in place; the
        // static pointers to them are cleared afterwards.
        EngineFixture::TearDown();
        AvatarComponent::Collection = nullptr;
        AvatarComponent::GuildRankingMaxSize = 0;
        texturesSlot.reset();
    }
    void Shown(const std::string& texture) { shown.push_back(texture); }

    AvatarCollection collection;
    Textures textures;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> texturesSlot;
    AvatarComponent* avatar = nullptr;
    Platform::UI::Texture* frame = nullptr;
    Platform::UI::Sprite* sprite = nullptr;
    std::vector<std::string> shown;
};

TEST_F(AvatarComponentTest, AHighRankingShowsItsFrameAndAnyOtherThePlainOne) {
    struct Row {
        int Ranking;
        bool Framed;
    } rows[] = {{0, false}, {2, true}, {10, true}, {11, false}};
    for (const Row& row : rows) {
        // Cleared for each row, so that index 0 is again this row's avatar.
        textures.Loads.clear();
        avatar->Setup(7, row.Ranking);
        ASSERT_FALSE(textures.Loads.empty()) << row.Ranking;
        EXPECT_EQ(textures.Loads[0].Bundle, "icons/players");
        EXPECT_EQ(textures.Loads[0].Asset, "PlayerAvatar_07");
        EXPECT_EQ(textures.Loads.size(), row.Framed ? 2u : 1u) << row.Ranking;
        // No load has arrived yet: Setup itself switches between the two frames, and just one of
        // them is active.
        EXPECT_EQ(frame->GetGameObject()->ActiveSelf(), row.Framed) << row.Ranking;
        EXPECT_EQ(sprite->GetGameObject()->ActiveSelf(), !row.Framed) << row.Ranking;
    }
    textures.Loads.clear();
    // A guild's avatar and its frame both come from the guild bundle.
    avatar->Setup(3, 2, AvatarType::Guild);
    ASSERT_EQ(textures.Loads.size(), 2u);
    EXPECT_EQ(textures.Loads[0].Bundle, "icons/guilds");
    EXPECT_EQ(textures.Loads[0].Asset, "GuildAvatar_03");
    EXPECT_EQ(textures.Loads[1].Bundle, "icons/guilds");
    EXPECT_EQ(textures.Loads[1].Asset, "RankingFrame_04");
    textures.Arrive(0);
    textures.Arrive(1);
    EXPECT_EQ(avatar->AvatarTexture.Get()->TextureName, "tex:GuildAvatar_03");
    EXPECT_EQ(frame->TextureName, "tex:RankingFrame_04");
    // Only the avatar's arrival raises OnTextureLoaded; the frame's arrival fills its widget
    // silently.
    EXPECT_EQ(shown, std::vector<std::string>{"tex:GuildAvatar_03"});
}

TEST_F(AvatarComponentTest, WithoutAFrameTextureNoFrameIsLoadedAndAGivenTextureShowsAtOnce) {
    // Place 1 would earn a frame, but with no widget to hold it the plain sprite stays and only
    // the avatar is requested.
    avatar->FrameTexture = {};
    avatar->Setup(1, 1);
    EXPECT_EQ(textures.Loads.size(), 1u);
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());

    // This overload sets the texture directly: no request is added and OnTextureLoaded is not
    // raised.
    avatar->Setup("given", Platform::Color::red);
    EXPECT_EQ(avatar->AvatarTexture.Get()->TextureName, "given");
    EXPECT_EQ(textures.Loads.size(), 1u);
    EXPECT_TRUE(shown.empty());
}

TEST_F(AvatarComponentTest, AutoSetupShowsOnTheFirstFrameAndALateTextureFindsNothing) {
    avatar->AutoSetupOnStart = true;
    avatar->Id = 100;
    // The first frame runs the automatic setup with the Id set above.
    Step();
    ASSERT_EQ(textures.Loads.size(), 1u);
    EXPECT_EQ(textures.Loads[0].Asset, "PlayerAvatar_100");
    // Adds an avatar and a frame load to the one already waiting, so three loads are open when the
    // objects go.
    avatar->Setup(7, 2);
    Platform::Object::Destroy(avatar->GetGameObject());
    Platform::Object::Destroy(frame->GetGameObject());
    // Destruction takes effect during this frame. The callbacks that follow must notice that the
    // component and the frame are gone and not write to them.
    Step();
    for (std::size_t i = 0; i < textures.Loads.size(); ++i) textures.Arrive(i);
    EXPECT_TRUE(shown.empty());
}

// A load that an earlier Setup started and that arrives after a later one would put back the picture
// the later one replaced.
TEST_F(AvatarComponentTest, OnlyTheLatestSetupFillsTheAvatarAndTheFrame) {
    struct Row {
        const char* After;
        std::function<void(AvatarComponent&)> Then;
        const char* Avatar;
        const char* Frame;
        std::vector<std::string> Shown;
    };
    const std::vector<Row> rows{
        {"a later Setup", [](AvatarComponent& a) { a.Setup(1, 3); }, "tex:PlayerAvatar_01", "tex:RankingFrame_04", {"tex:PlayerAvatar_01"}},
        // Shown at once, the texture replaces the avatar in flight; the frame is none of its business.
        {"a texture shown at once", [](AvatarComponent& a) { a.Setup("given", Platform::Color::red); }, "given", "tex:RankingFrame_05", {}},
        {"the loads dropped", [](AvatarComponent& a) { a.DropLoads(); }, "before", "before", {}},
    };
    for (const Row& row : rows) {
        textures.Loads.clear();
        shown.clear();
        // A marker that shows whether any load wrote to the widget; after DropLoads both must
        // still read "before".
        avatar->AvatarTexture.Get()->TextureName = "before";
        frame->TextureName = "before";
        // Requests avatar 07 and frame 05. In the first row the later Setup adds avatar 01 and
        // frame 04, so the loads arrive as frame 04, avatar 01, frame 05, avatar 07, and the last
        // two must change nothing.
        avatar->Setup(7, 1);
        row.Then(*avatar);
        // The newest loads first, the first Setup's last.
        for (std::size_t i = textures.Loads.size(); i > 0; --i) textures.Arrive(i - 1);
        EXPECT_EQ(avatar->AvatarTexture.Get()->TextureName, row.Avatar) << row.After;
        EXPECT_EQ(frame->TextureName, row.Frame) << row.After;
        EXPECT_EQ(shown, row.Shown) << row.After;
    }
}

// Screens copy their rows and popups: a copy's avatar shows on the copy's widgets, and its loads reach
// the copy alone, even when the copy goes before they arrive.
TEST_F(AvatarComponentTest, ACopyLoadsIntoItsOwnWidgetsAndItsLateLoadsReachNoOther) {
    auto* original = Platform::GameObject::Create("Row");
    auto* element = original->AddComponent<AvatarComponent>();
    auto* picture = Platform::GameObject::Create("Picture");
    auto* framed = Platform::GameObject::Create("Frame");
    auto* plain = Platform::GameObject::Create("PlainFrame");
    // The widgets must be children of the row to be copied with it. The order here fixes the
    // indices 0, 1 and 2 used below.
    for (auto* child : {picture, framed, plain}) child->GetTransform().SetParent(&original->GetTransform());
    element->AvatarTexture = Platform::ObjectRef<Platform::UI::Texture>(picture->AddComponent<Platform::UI::Texture>());
    element->FrameTexture = Platform::ObjectRef<Platform::UI::Texture>(framed->AddComponent<Platform::UI::Texture>());
    element->FrameSprite = Platform::ObjectRef<Platform::UI::Sprite>(plain->AddComponent<Platform::UI::Sprite>());
    // Marks the original, so that a load reaching the wrong widget would show.
    element->AvatarTexture.Get()->TextureName = "template";

    auto* copyObject = Platform::Object::Instantiate(original);
    auto* copy = copyObject->GetComponent<AvatarComponent>();
    ASSERT_NE(copy, nullptr);
    const auto& parts = copyObject->GetTransform();
    // The copy's references must lead to its own children; pointing at the original's would make
    // every copied row draw on the template.
    EXPECT_EQ(copy->AvatarTexture.Get(), parts.GetChild(0)->GetGameObject()->GetComponent<Platform::UI::Texture>());
    EXPECT_EQ(copy->FrameTexture.Get(), parts.GetChild(1)->GetGameObject()->GetComponent<Platform::UI::Texture>());
    EXPECT_EQ(copy->FrameSprite.Get(), parts.GetChild(2)->GetGameObject()->GetComponent<Platform::UI::Sprite>());

    copy->Setup(7, 1);
    ASSERT_EQ(textures.Loads.size(), 2u);
    textures.Arrive(0);
    textures.Arrive(1);
    EXPECT_EQ(copy->AvatarTexture.Get()->TextureName, "tex:PlayerAvatar_07");
    EXPECT_EQ(copy->FrameTexture.Get()->TextureName, "tex:RankingFrame_05");
    EXPECT_TRUE(copy->FrameTexture.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(copy->FrameSprite.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(element->AvatarTexture.Get()->TextureName, "template");
    EXPECT_TRUE(element->FrameSprite.Get()->GetGameObject()->ActiveSelf()) << "the template's plain frame is left as it was";

    textures.Loads.clear();
    copy->Setup(100, 2);
    // Takes the copy's widgets with it, so both open loads arrive with nowhere to go and must not
    // fall back on the original.
    Platform::Object::Destroy(copyObject);
    Step();
    for (std::size_t i = 0; i < textures.Loads.size(); ++i) textures.Arrive(i);
    EXPECT_EQ(element->AvatarTexture.Get()->TextureName, "template");
    EXPECT_EQ(element->FrameTexture.Get()->TextureName, "");
}

}  // namespace
