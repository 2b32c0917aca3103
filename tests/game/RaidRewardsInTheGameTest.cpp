// A raid from the shipped world map whose loot does not all fit into the inventory: the raid's rewards
// popup opens its chests, and collecting what they gave settles the pieces that found no cell in the
// inventory-full popup, from its bundle, before the rewards popup confirms. A raid's mode chest shows
// its minion on the card as the shipped minion model. The popup's double-loot burst draws above its
// rewards panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/effects/CvEffect.h"
#include "level/presentation/effects/GFXHandler.h"
#include "level/presentation/effects/GFXLoop.h"
#include "level/presentation/effects/GFXOnce.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/inventory/Item.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Minion.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "screens/lair/items/LootSlot.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using TestSupport::Tap;

class RaidRewardsInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        // The item catalogue names the pieces a reward brings, as the boot keeps it.
        Corvane::Util::Alias::InitEssentialsAssetCache();
        // The raids open once the raid tutorial is behind the player.
        TestSupport::PlayTheLairsTutorials();
    }
    std::vector<std::size_t> SentTo(const std::string& route) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + route) found.push_back(i);
        }
        return found;
    }
    static Corvane::UI::GenericConfirmationPopup* Top() { return Corvane::UI::PopupHandler::Instance()->CurrentPopup(); }
    // The popup on top as that kind once it has finished opening, within the frames given.
    template <class P>
    P* AwaitTop(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1);
            auto* popup = dynamic_cast<P*>(Top());
            if (popup != nullptr && !Corvane::UI::PopupHandler::Instance()->IsAnimating()) return popup;
        }
        return nullptr;
    }
    // A boss that has beaten the first level raids it from the shipped world map, with charms to
    // spend; the server answers the raid with `reward`. `opened` is the raid's rewards popup once it
    // has opened.
    void RaidTheFirstLevel(const POCO::RewardInfo& reward, Corvane::GUI::Panels::RaidRewardsPopup*& opened) {
        opened = nullptr;
        handler->Player->Progression = {1101};
        boss->SetLuckyCharm(5);
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        Step(10);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
        // The bundles' manifest and lookup table, as the boot reads them, for the popups' bundles.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        Platform::LogSink::Clear();

        Tap("WorldMapButton");
        Step(20);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
        Tap("Node0Marker");
        Step(60);
        Platform::GameObject* first = LevelButtonOf(1101);
        ASSERT_NE(first, nullptr) << "the first location lists its first level";
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(first).Reached);
        Step(30);
        ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
        ASSERT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 1101);
        Tap("RaidButton");
        auto* confirmation = AwaitTop<Corvane::GUI::Panels::RaidConfirmationPopup>(120);
        ASSERT_NE(confirmation, nullptr) << "the raid confirmation popup opened";
        ASSERT_NE(confirmation->RaidButton.Get(), nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(confirmation->RaidButton->GetGameObject()).Reached);
        Step(3);
        const auto raids = SentTo("api/player/raid");
        ASSERT_EQ(raids.size(), 1u);
        transport->Answer(raids.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
        opened = AwaitTop<Corvane::GUI::Panels::RaidRewardsPopup>(300);
    }
    // The server's answer to a raid: 120 gold and one level chest holding one piece (of the item
    // catalogue's 1000), which found a free cell in the inventory or not.
    static POCO::RewardInfo OneChestOfOnePiece(std::int32_t instanceId, bool fits) {
        POCO::RewardInfo reward;
        reward.SoftCurrency = 120;
        auto chest = std::make_shared<POCO::BoosterReward>();
        chest->BoosterId = 1;
        auto piece = std::make_shared<POCO::Item>();
        piece->InstanceId = instanceId;
        piece->Id = 1000;
        chest->Items = std::vector<std::shared_ptr<POCO::Item>>{piece};
        reward.BoosterReward = std::vector<std::shared_ptr<POCO::BoosterReward>>{chest};
        reward.HasEnoughSpaceForItems = fits;
        return reward;
    }
    // The raid answered with `reward`, its rewards popup's collect tapped: the chest-opening popup opens.
    void RaidAndCollect(const POCO::RewardInfo& reward, Corvane::GUI::Panels::RaidRewardsPopup*& rewards) {
        RaidTheFirstLevel(reward, rewards);
        ASSERT_NE(rewards, nullptr) << "the raid's rewards popup opened";
        ASSERT_NE(rewards->CollectButtonBehaviour.Get(), nullptr);
        Step(30);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(rewards->CollectButtonBehaviour->GetGameObject()).Reached);
        ASSERT_NE(AwaitTop<Corvane::GUI::Panels::OpenChestPopup>(180), nullptr) << "the chest-opening popup opened";
    }
    // The first object at any depth under `root`, itself included, whose name starts with `prefix`.
    static Platform::GameObject* FindByNamePrefix(Platform::Transform& root, const std::string& prefix) {
        if (root.GetGameObject()->Name().rfind(prefix, 0) == 0) return root.GetGameObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (Platform::GameObject* found = FindByNamePrefix(*root.GetChild(i), prefix)) return found;
        }
        return nullptr;
    }
    static Platform::GameObject* LevelButtonOf(int levelId) {
        for (auto* gui : Platform::Object::FindObjectsOfType<Corvane::GUI::WorldMap::LevelButtonGui>()) {
            const Corvane::Level::Level* bound = gui->BoundLevel();
            if (bound != nullptr && bound->Id == levelId && gui->GetGameObject()->ActiveInHierarchy()) return gui->GetGameObject();
        }
        return nullptr;
    }
};

TEST_F(RaidRewardsInTheGameTest, ARaidsChestPieceThatDidNotFitWaitsInTheInventoryFullPopupOnceTheChestsAreCollected) {
    // The server's answer: gold and one level chest whose piece found no free cell. Collect opens the
    // chests; each tap of the chest popup's next button hands out what it holds.
    Corvane::GUI::Panels::RaidRewardsPopup* rewards = nullptr;
    RaidAndCollect(OneChestOfOnePiece(9002, false), rewards);
    if (HasFatalFailure()) return;
    // The rewards sit in the shipped scroll view around their panel.
    ASSERT_NE(rewards->RaidRewardScrollview.Get(), nullptr);
    EXPECT_EQ(rewards->RaidRewardScrollview->GetGameObject(), rewards->RaidRewardsPanel->GetGameObject());
    int chestTaps = 0;
    for (int frame = 0; frame < 900 && Top() != rewards; ++frame) {
        Step(1);
        auto* chests = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(Top());
        if (chests == nullptr || frame % 15 != 0 || Corvane::UI::PopupHandler::Instance()->IsAnimating() || chests->IsAnimating()) continue;
        if (chests->NextButtonBehaviour.Get() != nullptr && Platform::UI::TouchDriver::Tap(chests->NextButtonBehaviour->GetGameObject()).Reached) ++chestTaps;
    }
    ASSERT_EQ(Top(), rewards) << "the chests were opened and their popup closed";
    EXPECT_GT(chestTaps, 0);
    Step(60);

    // Collecting what they gave settles the piece first, in its popup.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(rewards->CollectButtonBehaviour->GetGameObject()).Reached);
    auto* inventory = AwaitTop<Corvane::Lair::Items::InventoryFullPopup>(180);
    ASSERT_NE(inventory, nullptr) << "the inventory-full popup opened from \"popups/inventory\"";
    Step(30);
    ASSERT_EQ(inventory->PendingCount(), 1) << "the piece that did not fit waits in the popup";
    const Corvane::Lair::Items::LootSlot* pending = inventory->PendingSlots().front().Get();
    ASSERT_NE(pending, nullptr);
    ASSERT_NE(pending->Item(), nullptr);
    EXPECT_EQ(pending->Item()->InstanceId, 9002);
    EXPECT_FALSE(Platform::LogSink::Contains("PROBLEM WITH BUNDLE"));
}

// The chest of a raid's rewards, opened from the raid's rewards popup as a player opens it (the chest
// left to land and idle before each tap): its dust as it lands and its burst as it opens play once,
// its glow while it idles loops until the tap opens it; each of them is hidden half a second after
// its last piece ends, its sparks included.
// The burst the double loot plays is the popup's own, set to draw 20 above the rewards panel once the
// popup has opened, and hidden until the double loot is taken.
TEST_F(RaidRewardsInTheGameTest, TheRaidRewardsPopupsBurstDrawsTwentyAboveItsRewardsPanel) {
    POCO::RewardInfo gold;
    gold.SoftCurrency = 120;
    Corvane::GUI::Panels::RaidRewardsPopup* rewards = nullptr;
    RaidTheFirstLevel(gold, rewards);
    if (HasFatalFailure()) return;
    ASSERT_NE(rewards, nullptr) << "the raid's rewards popup opened";
    const Platform::UI::Panel* panel = rewards->RaidRewardsPanel.Get();
    ASSERT_NE(panel, nullptr);
    Platform::GameObject* burst = rewards->DoubleLootParticle.Get();
    ASSERT_NE(burst, nullptr) << "the shipped popup names its burst";
    EXPECT_TRUE(burst->GetTransform().IsChildOf(rewards->GetTransform())) << "the copy's own burst";
    EXPECT_FALSE(burst->ActiveSelf());
    const auto* adjuster = burst->GetComponent<Corvane::UI::CvRenderQueueAdjuster>();
    ASSERT_NE(adjuster, nullptr) << "the shipped burst carries its render-queue adjuster";
    EXPECT_EQ(adjuster->NewRenderQueue, panel->StartingRenderQueue + 20);
    ASSERT_EQ(adjuster->ParticleRenderers.size(), 1u);
    Platform::Renderer* sparks = adjuster->ParticleRenderers.front().Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->GetTransform()->IsChildOf(&burst->GetTransform()));
    ASSERT_NE(sparks->GetMaterial(), nullptr);
    EXPECT_EQ(sparks->GetMaterial()->RenderQueue(), panel->StartingRenderQueue + 20);
}

TEST_F(RaidRewardsInTheGameTest, TheRaidsChestPlaysItsEffectsEachHiddenHalfASecondAfterItsLastPieceEnds) {
    using Corvane::Gameplay::Gfx::CvEffect;
    using Corvane::Gameplay::Gfx::GFXHandler;
    using Corvane::Gameplay::Gfx::GFXLoop;
    using Corvane::Gameplay::Gfx::GFXOnce;
    Corvane::GUI::Panels::RaidRewardsPopup* rewards = nullptr;
    RaidAndCollect(OneChestOfOnePiece(9003, true), rewards);
    if (HasFatalFailure()) return;

    // Each effect of the chest, watched every frame: when its last piece ended and when it was hidden.
    struct Watched {
        Platform::ObjectRef<GFXHandler> Effect;
        std::string Name;
        bool Loops = false;
        bool Shown = false;
        std::vector<Platform::ObjectRef<CvEffect>> Showing;
        float LastPieceEnded = -1.0f;
        std::vector<float> HiddenAfter;  // seconds from its last piece's end to its hiding, per play
    };
    std::vector<Watched> watched;
    // The chest's four effects, as its effects component holds them, taken once the chest is there.
    const auto look = [&watched] {
        const float now = Platform::Time::time();
        if (watched.empty()) {
            for (auto* chest : Platform::Object::FindObjectsOfType<Corvane::GUI::Panels::OpenChestItemEffects>()) {
                for (GFXHandler* effect : std::initializer_list<GFXHandler*>{chest->FallingEffect.Get(), chest->IdleEffect.Get(),
                                                                            chest->OpeningEffect.Get(), chest->OpenEffect.Get()}) {
                    if (effect == nullptr) continue;
                    Watched w;
                    w.Effect = effect;
                    w.Name = effect->GetGameObject()->Name();
                    w.Loops = dynamic_cast<GFXLoop*>(effect) != nullptr;
                    watched.push_back(std::move(w));
                }
            }
        }
        for (Watched& w : watched) {
            GFXHandler* effect = w.Effect.Get();
            if (effect == nullptr) continue;
            const bool shown = effect->GetGameObject()->ActiveSelf();
            if (shown) {
                bool anyPiece = false;
                for (const auto& child : effect->Children()) {
                    CvEffect* piece = child.Get();
                    if (piece == nullptr) continue;
                    const bool showing = std::any_of(w.Showing.begin(), w.Showing.end(), [piece](const auto& s) { return s.Get() == piece; });
                    if (piece->GetGameObject()->ActiveSelf()) {
                        anyPiece = true;
                        if (!showing) w.Showing.emplace_back(piece);
                    } else if (showing) {
                        w.Showing.erase(std::remove_if(w.Showing.begin(), w.Showing.end(), [piece](const auto& s) { return s.Get() == piece; }), w.Showing.end());
                        if (w.Showing.empty()) w.LastPieceEnded = now;
                    }
                }
                if (anyPiece) w.LastPieceEnded = -1.0f;
            } else if (w.Shown && w.LastPieceEnded >= 0.0f) {
                w.HiddenAfter.push_back(now - w.LastPieceEnded);
                w.LastPieceEnded = -1.0f;
            }
            w.Shown = shown;
        }
    };
    // The chest lands (0.8 s) and idles; a tap two and a half seconds after the last opens it, once its
    // opening's burst has ended and been hidden.
    int lastTap = 0;
    for (int frame = 0; frame < 1800 && Top() != rewards; ++frame) {
        Step(1);
        look();
        auto* chests = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(Top());
        if (chests == nullptr || frame - lastTap < 150 || Corvane::UI::PopupHandler::Instance()->IsAnimating() || chests->IsAnimating()) continue;
        if (chests->NextButtonBehaviour.Get() != nullptr && Platform::UI::TouchDriver::Tap(chests->NextButtonBehaviour->GetGameObject()).Reached) lastTap = frame;
    }
    ASSERT_EQ(Top(), rewards) << "the chest was opened and its popup closed";
    const struct {
        const char* Name;
        bool Loops;
    } expected[] = {{"ChestFallDust", false}, {"ChestIdleGlow", true}, {"ChestOpeningBurst", false}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.Name);
        const auto found = std::find_if(watched.begin(), watched.end(), [&row](const Watched& w) { return w.Name.rfind(row.Name, 0) == 0; });
        ASSERT_NE(found, watched.end()) << "the chest carries the effect";
        EXPECT_EQ(found->Loops, row.Loops) << (row.Loops ? "a loop" : "played once");
        EXPECT_EQ(dynamic_cast<GFXOnce*>(found->Effect.Get()) != nullptr, !row.Loops);
        ASSERT_FALSE(found->HiddenAfter.empty()) << "it played, its last piece ended and it was hidden";
        for (float after : found->HiddenAfter) EXPECT_NEAR(after, 0.5f, EngineFixture::DefaultDt + 1e-4f) << "hidden half a second after its last piece";
    }
}

// A raid answered with a mode chest holding a goblin archer (the shipped minion of archetype 1, model
// 101): opened from the rewards popup as a player opens it, its card stands the shipped model
// "GoblinArcher" of the mode's models bundle on the minion stand, on the chest's layer.
TEST_F(RaidRewardsInTheGameTest, ARaidsModeChestShowsItsMinionAsTheShippedModelOnTheCard) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 40;
    auto minion = std::make_shared<POCO::Multiplayer::Minion>();
    minion->Id = 7001;
    minion->ArchetypeId = 1;
    minion->ModelId = 101;
    auto chest = std::make_shared<POCO::Multiplayer::ChestContent>();
    chest->Minions.emplace(std::vector{minion});
    reward.MultiplayerChests.emplace(std::vector{chest});
    Corvane::GUI::Panels::RaidRewardsPopup* rewards = nullptr;
    RaidAndCollect(reward, rewards);
    if (HasFatalFailure()) return;

    const int chestLayer = Platform::LayerMask::NameToLayer("Chest");
    ASSERT_GE(chestLayer, 0) << "the chest's render layer is named";
    Platform::GameObject* shown = nullptr;
    int lastTap = 0;
    for (int frame = 0; frame < 1800 && Top() != rewards; ++frame) {
        Step(1);
        for (auto* card : Platform::Object::FindObjectsOfType<Corvane::GUI::Panels::OpenChestItem>()) {
            Platform::GameObject* stand = card->CurrentObject();
            if (stand == nullptr || shown != nullptr) continue;
            shown = FindByNamePrefix(stand->GetTransform(), "GoblinArcher");
        }
        auto* chests = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(Top());
        if (chests == nullptr || frame - lastTap < 150 || Corvane::UI::PopupHandler::Instance()->IsAnimating() || chests->IsAnimating()) continue;
        if (chests->NextButtonBehaviour.Get() != nullptr && Platform::UI::TouchDriver::Tap(chests->NextButtonBehaviour->GetGameObject()).Reached) lastTap = frame;
        if (shown != nullptr) break;
    }
    ASSERT_NE(shown, nullptr) << "the minion's card stood the shipped model on its stand";
    EXPECT_EQ(shown->Layer(), chestLayer) << "the model draws on the chest's layer";
    EXPECT_FALSE(Platform::LogSink::Contains("PROBLEM WITH BUNDLE"));
}

}  // namespace
