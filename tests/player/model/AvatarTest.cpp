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

AvatarCollection Collection() {
    AvatarCollection c;
    c.PlayerIconsAssetBundleName = "icons/players";
    c.GuildIconsAssetBundleName = "icons/guilds";
    c.PlayerAvatars = {"PlayerAvatar_", {1, 7, 100}};
    c.GuildAvatars = {"GuildAvatar_", {3}};
    c.GuildRankingFrames = {"RankingFrame_", {1, 2, 3, 4, 5}};
    return c;
}

TEST(AvatarCollectionTest, NumbersInTheirListNameTheirAssetWithTwoDigitsAtLeast) {
    const AvatarCollection c = Collection();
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
    struct Textures final : Corvane::Players::IAvatarTextures {
        struct Load {
            std::string Bundle, Asset;
            std::function<void(const std::string&)> Loaded;
        };
        std::vector<Load> Loads;
        void LoadTexture(const std::string& bundle, const std::string& asset,
                         std::function<void(const std::string&)> loaded) override {
            Loads.push_back({bundle, asset, std::move(loaded)});
        }
        void Arrive(std::size_t index) { Loads.at(index).Loaded("tex:" + Loads.at(index).Asset); }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        collection = Collection();
        AvatarComponent::Collection = &collection;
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
        textures.Loads.clear();
        avatar->Setup(7, row.Ranking);
        ASSERT_FALSE(textures.Loads.empty()) << row.Ranking;
        EXPECT_EQ(textures.Loads[0].Bundle, "icons/players");
        EXPECT_EQ(textures.Loads[0].Asset, "PlayerAvatar_07");
        EXPECT_EQ(textures.Loads.size(), row.Framed ? 2u : 1u) << row.Ranking;
        EXPECT_EQ(frame->GetGameObject()->ActiveSelf(), row.Framed) << row.Ranking;
        EXPECT_EQ(sprite->GetGameObject()->ActiveSelf(), !row.Framed) << row.Ranking;
    }
    textures.Loads.clear();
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
    EXPECT_EQ(shown, std::vector<std::string>{"tex:GuildAvatar_03"});
}

TEST_F(AvatarComponentTest, WithoutAFrameTextureNoFrameIsLoadedAndAGivenTextureShowsAtOnce) {
    avatar->FrameTexture = {};
    avatar->Setup(1, 1);
    EXPECT_EQ(textures.Loads.size(), 1u);
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());

    avatar->Setup("given", Platform::Color::red);
    EXPECT_EQ(avatar->AvatarTexture.Get()->TextureName, "given");
    EXPECT_EQ(textures.Loads.size(), 1u);
    EXPECT_TRUE(shown.empty());
}

TEST_F(AvatarComponentTest, AutoSetupShowsOnTheFirstFrameAndALateTextureFindsNothing) {
    avatar->AutoSetupOnStart = true;
    avatar->Id = 100;
    Step();
    ASSERT_EQ(textures.Loads.size(), 1u);
    EXPECT_EQ(textures.Loads[0].Asset, "PlayerAvatar_100");
    avatar->Setup(7, 2);
    Platform::Object::Destroy(avatar->GetGameObject());
    Platform::Object::Destroy(frame->GetGameObject());
    Step();
    for (std::size_t i = 0; i < textures.Loads.size(); ++i) textures.Arrive(i);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
