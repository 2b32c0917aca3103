#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "player/model/AvatarComponent.h"
#include "social/inspect/InspectBossItem.h"
#include "social/inspect/InspectPopup.h"
#include "support/ScriptedGameFixture.h"
#include "support/social/AccountLinkScene.h"

namespace {

using Corvane::Social::InspectBossItem;
using Corvane::Social::InspectPopup;
using Source = Corvane::UI::IInspectPopup::SourceInpect;

// Texture loads held until the test lets them arrive.
class HeldTextures final : public Corvane::Players::IAvatarTextures {
public:
    struct Load {
        std::string Bundle, Asset;
        std::function<void(const std::string&)> Loaded;
    };
    void LoadTexture(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded) override {
        Loads.push_back({bundleName, assetName, std::move(loaded)});
    }
    void Arrive(std::size_t i) { Loads.at(i).Loaded(Loads.at(i).Asset); }
    std::vector<Load> Loads;
};

// The inspection popup as the game ships it, opened from the friends screen on a scripted server.
class InspectPopupTest : public TestSupport::ScriptedGameFixture {
protected:
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(scene.Build());
        scene.players->Player->Id = "me";
        previousTextures = Corvane::Players::IAvatarTextures::Current;
        Corvane::Players::IAvatarTextures::Current = &textures;
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Players::IAvatarTextures::Current = previousTextures;
        scene.Release();
        ScriptedGameFixture::TearDown();
        Corvane::Game::CompositionRoot::Uninstall();
    }

    static std::shared_ptr<POCO::BossModel> Boss(int id, const char* name, POCO::UnitClassNew cls, bool deleted = false) {
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = id;
        boss->Name = std::string(name);
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = cls;
        boss->UnitType = POCO::UnitTypeText::Format(type);
        boss->Deleted = deleted;
        return boss;
    }
    // Opens the inspection of "other" and answers it with these bosses.
    InspectPopup* Inspect(const std::vector<std::shared_ptr<POCO::BossModel>>& bosses, int preSelect = 0) {
        scene.popups->OpenInspectPopup("other", Source::Friends, {}, nullptr, nullptr, preSelect);
        scene.Settle();
        std::size_t asked = transport->SentCount();
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/inspect") asked = i;
        }
        EXPECT_LT(asked, transport->SentCount());
        POCO::PlayerModel shown;
        shown.Id = "other";
        shown.Name = "Orla";
        shown.Bosses = bosses;
        transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(shown)));
        scene.Settle();
        return scene.Top<InspectPopup>();
    }
    static std::vector<std::string> Names(const InspectPopup& popup) {
        std::vector<std::string> names;
        for (auto* row : popup.BossItems()) names.push_back(row->BossName->PlainText());
        return names;
    }

    TestSupport::AccountLinkScene scene;
    HeldTextures textures;
    Corvane::Players::IAvatarTextures* previousTextures = nullptr;
};

TEST_F(InspectPopupTest, TheBossesAreListedInOrderWithoutTheDeletedOnesAndTheFirstIsSelected) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(2, "Gone", POCO::UnitClassNew::Mage, true),
                           Boss(3, "[b]Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    // Another player's boss name is shown as written, never as markup.
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"Vex", "[b]Morrow"}));
    EXPECT_EQ(popup->SelectedBossIndex(), 0);
    EXPECT_FALSE(popup->NoBossLabel->ActiveSelf());
    // Each row asks for its avatar by race and class.
    ASSERT_EQ(textures.Loads.size(), 2u);
    EXPECT_EQ(textures.Loads[0].Bundle, "sprites/bossavatars");
    EXPECT_EQ(textures.Loads[0].Asset, "Avatar-Ingame-Dragon-Warrior");
    EXPECT_EQ(textures.Loads[1].Asset, "Avatar-Ingame-Dragon-Mage");
    textures.Arrive(1);
    EXPECT_EQ(popup->BossItems()[1]->BossIcon->TextureName, "Avatar-Ingame-Dragon-Mage");
}

TEST_F(InspectPopupTest, APreselectedDeletedBossStaysListedAndIsSelectedGreyed) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(2, "Gone", POCO::UnitClassNew::Mage, true)}, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"Vex", "Gone"}));
    EXPECT_EQ(popup->SelectedBossIndex(), 1);
    textures.Arrive(1);
    EXPECT_EQ(popup->BossItems()[1]->BossIcon->GetColor(), (Platform::Color{0.25f, 0.25f, 0.25f, 1.0f}));
}

TEST_F(InspectPopupTest, APlayerWithoutBossesShowsTheNoBossLabelAndSelectsNothing) {
    auto* popup = Inspect({});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BossItems().empty());
    EXPECT_TRUE(popup->NoBossLabel->ActiveSelf());
    EXPECT_EQ(popup->SelectedBossIndex(), -1);
}

TEST_F(InspectPopupTest, AnAnswerWithMoreBossesThanTheListHoldsIsCutAtItsBound) {
    std::vector<std::shared_ptr<POCO::BossModel>> many;
    for (int i = 0; i < static_cast<int>(InspectPopup::MaxBosses) + 10; ++i) many.push_back(Boss(i + 1, "B", POCO::UnitClassNew::Archer));
    auto* popup = Inspect(many);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BossItems().size(), InspectPopup::MaxBosses);
}

TEST_F(InspectPopupTest, ATapOnARowSelectsItAndTheSelectedRowTakesTheSelectedColours) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(3, "Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    auto rows = popup->BossItems();
    ASSERT_EQ(rows.size(), 2u);
    // Rows alternate their resting background by parity.
    EXPECT_EQ(rows[1]->BackgroundSprite->GetColor(), rows[1]->BackgroundColors[1]);
    Platform::UI::TouchDriver::Tap(rows[1]->GetGameObject());
    for (int i = 0; i < 30; ++i) Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(popup->SelectedBossIndex(), 1);
    EXPECT_EQ(rows[1]->BackgroundSprite->GetColor(), rows[1]->BackgroundColors[2]);
    EXPECT_EQ(rows[1]->BossName->GetColor(), rows[1]->TextColors[1]);
    EXPECT_EQ(rows[0]->BackgroundSprite->GetColor(), rows[0]->BackgroundColors[0]);
    EXPECT_EQ(rows[0]->BossName->GetColor(), rows[0]->TextColors[0]);
}

TEST_F(InspectPopupTest, ARowGoneBeforeItsAvatarArrivesIsNotReached) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(textures.Loads.size(), 1u);
    Platform::Object::Destroy(popup->BossItems()[0]->GetGameObject());
    Platform::Engine::Step(1.0f / 60.0f);
    textures.Arrive(0);
    EXPECT_TRUE(popup->BossItems().empty());
}

TEST_F(InspectPopupTest, AnInspectionOpenedWithoutAResultHandlerClosesByItsCloseButton) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(scene.popups->OpenCount(), 1u);
    scene.Press("CloseButton");
    scene.Settle(30);
    EXPECT_EQ(scene.popups->OpenCount(), 0u);
}

}  // namespace
