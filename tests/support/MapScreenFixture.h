/*
 * Prepares the state that map screen tests share, on top of whichever request pipeline is given as
 * the template argument. SetUp starts the pipeline first, then fills the static places the game
 * code reads: the main text table, the configuration registry, the VIP programme and the player
 * handler. TearDown empties them again so that one test's player or texts do not reach the next.
 * Tests act through the members and check the outcome with Warning and Now.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "support/ServicePipelineFixture.h"
#include "ui/WarningHandler.h"

namespace TestSupport {

// A request pipeline (`Pipeline`: a scripted transport, or the development server), a loaded player
// with one current boss, the configurations the lucky-charm rules read, a main text table whose
// texts are their own keys in brackets, and a warning line that shows its text at once.
template <class Pipeline>
class MapScreenOn : public Pipeline {
protected:
    void SetUp() override {
        Pipeline::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here. The base depends on the template parameter, which is why the call needs
        // this->.
        if (this->HasFatalFailure()) return;
        texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        for (const char* key : {"MaxLuckyCharmWarning", "NotEnoughLuckyCharmWarning", "LuckyCharmWarningFullWarning",
                                "NotEnoughTickets", "WarningMinLevelRequired", "PlaythroughHasEnded",
                                "WarningPlayNotAvailableLevel", "WarningPlayLockedLevel"}) {
            // A warning with the key NotEnoughTickets therefore reads <NotEnoughTickets>, so a
            // test can tell which key was used without real wording.
            texts->Data[key] = std::string("<") + key + ">";
        }
        // Replaces the entry the loop has just written, because this text needs a placeholder to
        // show its number: filled with 5 it reads "at most 5".
        texts->Data["MaxLuckyCharmWarning"] = "at most {0}";
        Corvane::Localization::LocalizationUtil::Main = texts;

        Platform::GameObject* line = Platform::GameObject::Create("Warnings");
        warnings = line->AddComponent<Corvane::UI::WarningHandler>();
        warnings->BottomLabel = line->AddComponent<Platform::UI::Label>();

        playerAndBoss = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(playerAndBoss);
        misc = std::make_shared<Corvane::Configuration::MiscConfiguration>();
        misc->MaxSimultaneousRaid = 5;
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(misc);

        vip = std::make_shared<POCO::VIP::VipConfig>();
        // The static and the member share one object, so a test can still change the programme
        // through vip after set-up.
        Corvane::Players::Player::VipProgramme = vip;

        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        auto& player = *handler->Player;
        player.Id = "p-1";
        player.VipData = std::make_shared<POCO::VIP::VipData>();
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 3;
        // Replaces the whole list, so the player has exactly this boss, and the member boss points
        // to the same object.
        player.Bosses = {boss};
    }
    void TearDown() override {
        // The player and the static tables go first. The registry is released last, after the
        // pipeline's own TearDown, so the configurations are still registered while the pipeline
        // shuts down.
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::Player::VipProgramme.reset();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Pipeline::TearDown();
        Corvane::Util::Alias::Release();
    }

    std::string Warning() const { return warnings->CurrentText(); }
    // The player's gold, rubies and VIP points.
    struct Purse {
        int soft;
        int hard;
        int vip;
        friend bool operator==(const Purse&, const Purse&) = default;
    };
    // Reads the player afresh on each call, so a purse taken before an action can be compared with
    // one taken after it. VipData must be set, as SetUp does.
    Purse Now() const {
        const auto& player = *handler->Player;
        return {player.SoftCurrency(), player.HardCurrency(), player.VipData->VipPoints};
    }

    std::shared_ptr<Corvane::Localization::LocalizationManager> texts;
    Corvane::UI::WarningHandler* warnings = nullptr;
    std::shared_ptr<Corvane::Configuration::PlayerAndBossConfigurationAsset> playerAndBoss;
    std::shared_ptr<Corvane::Configuration::MiscConfiguration> misc;
    std::shared_ptr<POCO::VIP::VipConfig> vip;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

// A plain class name for TEST_F, which cannot take a template with its argument missing.
class MapScreenFixture : public MapScreenOn<ServicePipelineFixture> {};

}  // namespace TestSupport
