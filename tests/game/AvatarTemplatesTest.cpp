// The avatar has one registration, the player profile's: every shipped screen that shows a player's or a
// guild's picture loads with the game's registry and links the picture widget of its own copy.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Texture.h"
#include "player/model/AvatarComponent.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Players::AvatarComponent;

class AvatarTemplatesTest : public TestSupport::GameFixture {};

// The object of that name at any depth under `root`, or nullptr.
Platform::Transform* FindDeep(Platform::Transform& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (Platform::Transform* found = FindDeep(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

TEST_F(AvatarTemplatesTest, EachShippedScreenWithAnAvatarLoadsAndLinksItsOwnPicture) {
    Platform::AssetLoader::ResetContentRoot();
    const struct {
        const char* folder;
        const char* name;
        const char* avatarObject;  // the object carrying the avatar, whose texture is its picture
    } rows[] = {
        {"bundles/popups/inspect", "InspectPopup", "PlayerAvatar"},
        {"bundles/popups/inspectguildmember", "InspectGuildMemberPopup", "MemberAvatar"},
        {"bundles/popups/guildedit", "GuildEditPopup", "GuildAvatar"},
        {"bundles/popups/iconselection", "IconSelectionPopup", "IconEntry"},
        {"scenes/lair", "LairMailBox", "EntryPicture"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto loaded = Platform::SceneTemplate::Load(row.folder, row.name);
        ASSERT_TRUE(loaded) << row.folder << "/" << row.name << ": " << loaded.Error;
        Platform::GameObject* copy = loaded.Asset->Instantiate();
        ASSERT_NE(copy, nullptr);
        Platform::Transform* holder = FindDeep(copy->GetTransform(), row.avatarObject);
        ASSERT_NE(holder, nullptr) << "no " << row.avatarObject;
        auto* avatar = holder->GetGameObject()->GetComponent<AvatarComponent>();
        ASSERT_NE(avatar, nullptr) << row.avatarObject << " carries no avatar";
        EXPECT_EQ(avatar->AvatarTexture.Get(), holder->GetGameObject()->GetComponent<Platform::UI::Texture>())
            << "the avatar shows its picture on its own copy's texture";
        Platform::Object::Destroy(copy);
    }
}

}  // namespace
