// The speaker pictures of a tutorial, chosen by the current boss's race as the tutorial shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Texture.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "player/model/Player.h"
#include "support/EngineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialResources.h"
#include "tutorial/engine/TutorialTexture.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::TutorialResources;
using Corvane::Tutorials::TutorialTexture;
using Platform::GameObject;

// Loads that wait until the test lets them arrive, each answered with the name asked.
class HeldTextures final : public Corvane::Players::IAvatarTextures {
public:
    // Each request as bundle and asset joined by a slash, in the order asked. It is not emptied by
    // `Arrive`, so it also shows requests already answered.
    std::vector<std::string> Asked;
    void LoadTexture(const std::string& bundleName, const std::string& assetName, std::function<void(const std::string&)> loaded) override {
        Asked.push_back(bundleName + "/" + assetName);
        _pending.emplace_back(assetName, std::move(loaded));
    }
    // The waiting loads are moved out before any is answered. A callback that asks for another
    // texture then adds to the emptied member, not to the list being walked, and its load waits
    // for the next `Arrive`.
    void Arrive() {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& [name, loaded] : pending) loaded(name);
    }

private:
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> _pending;
};

class TutorialResourcesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        // Installed before any tutorial is made, so every texture asked for goes to the held
        // loads.
        Corvane::Players::IAvatarTextures::Current = &textures;
        handler = GameObject::Create("Players")->AddComponent<PlayerHandler>();
        PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        PlayerHandler::SetInstance(nullptr);
        // The held loads are a member of this fixture and go with it, so the shared pointer must
        // not outlast the test.
        Corvane::Players::IAvatarTextures::Current = nullptr;
        TestSupport::EngineFixture::TearDown();
    }
    // Appends a boss and makes it current. The race is the only thing set, as the picture's name
    // is built from it and the pose.
    void BossOfRace(Corvane::Units::UnitRace race) {
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->UnitType.Race = race;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
    }
    // A tutorial whose speaker has one picture a pose; it shows on the next frame.
    TutorialResources* MakeTutorial(const std::vector<std::string>& poses) {
        GameObject* root = GameObject::Create("Tutorial");
        // Kept inactive while it is put together, so that the component does not start before its
        // list of textures is filled.
        root->SetActive(false);
        auto* resources = root->AddComponent<TutorialResources>();
        for (const std::string& pose : poses) {
            GameObject* picture = GameObject::Create("Picture" + pose);
            // As children of the root, the pictures are destroyed together with the tutorial.
            picture->GetTransform().SetParent(&root->GetTransform());
            widgets.push_back(picture->AddComponent<Platform::UI::Texture>());
            auto* texture = picture->AddComponent<TutorialTexture>();
            texture->TextureName = pose;
            texture->UITexture = widgets.back();
            resources->Textures.emplace_back(texture);
        }
        root->SetActive(true);
        return resources;
    }

    HeldTextures textures;
    PlayerHandler* handler = nullptr;
    // The pictures' widgets in the order of the poses, not owned. They pile up over several
    // `MakeTutorial` calls unless a test clears them.
    std::vector<Platform::UI::Texture*> widgets;
};

TEST_F(TutorialResourcesTest, EachPictureIsTheCurrentBosssRaceAndItsPoseAndOneNameTwiceLoadsTwice) {
    BossOfRace(Corvane::Units::UnitRace::Squid);
    // The same pose twice gives two widgets with one name. Each has to get its own load and
    // answer, or the third picture would stay empty.
    MakeTutorial({"Happy", "Angry", "Happy"});
    Step();
    EXPECT_EQ(textures.Asked, (std::vector<std::string>{"tutorials/interfaces/Squid-Happy", "tutorials/interfaces/Squid-Angry",
                                                        "tutorials/interfaces/Squid-Happy"}));
    textures.Arrive();
    EXPECT_EQ(widgets[0]->TextureName, "Squid-Happy");
    EXPECT_EQ(widgets[1]->TextureName, "Squid-Angry");
    EXPECT_EQ(widgets[2]->TextureName, "Squid-Happy");
    EXPECT_EQ(TutorialResources::GetTexturePath("Sad"), "Squid-Sad");
}

TEST_F(TutorialResourcesTest, WithoutABossNothingLoadsAndAPictureGoneBeforeItsTextureIsLeftAlone) {
    // This tutorial stays in the scene. The later check for exactly one request therefore also
    // shows that it does not start loading once a boss is there.
    MakeTutorial({"Happy"});
    Step();
    EXPECT_TRUE(textures.Asked.empty()) << "no race to choose by";
    EXPECT_EQ(TutorialResources::GetTexturePath("Happy"), "");

    BossOfRace(Corvane::Units::UnitRace::Dragon);
    widgets.clear();
    TutorialResources* shown = MakeTutorial({"Talk"});
    Step();
    ASSERT_EQ(textures.Asked.size(), 1u);
    // Destroyed between the request and its answer, so the callback run by `Arrive` finds the
    // widget gone and has to leave it alone.
    Platform::Object::Destroy(shown->GetGameObject());
    Step();
    textures.Arrive();
    EXPECT_EQ(textures.Asked.back(), "tutorials/interfaces/Dragon-Talk");
}

TEST_F(TutorialResourcesTest, AMinionTextureForAnotherScreenIsLoadedByTheSameName) {
    BossOfRace(Corvane::Units::UnitRace::Skeleton);
    Corvane::Tutorials::TutorialManager manager;
    // The loader called below is static, so the manager is made the current one for it first.
    Corvane::Tutorials::TutorialManager::Current = &manager;
    manager.ListenForPlayer(*handler);
    handler->OnPlayerLoaded.Call();
    std::string received;
    // The name comes through the callback, so `received` stays empty until the held load arrives.
    // It is captured by reference, which holds as the answer comes within this test.
    Corvane::Tutorials::TutorialManager::LoadMinionTexture("Happy", [&](const std::string& texture) { received = texture; });
    textures.Arrive();
    EXPECT_EQ(received, "Skeleton-Happy");
    // Released and then taken out as current before the local manager goes out of scope, so
    // neither the handler nor the static pointer still leads to it.
    manager.Release();
    Corvane::Tutorials::TutorialManager::Current = nullptr;
}

}  // namespace
