#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/registry/ScopedSlot.h"
#include "items/IItemsPlayerContext.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/model/Player.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/ISelectionCamera.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/RankUpFromLair.h"
#include "support/EngineFixture.h"
#include "support/RecordingLairPopups.h"
#include "support/RecordingLairServer.h"
#include "support/RecordingSelectionCamera.h"
#include "ui/IUIContent.h"
#include "units/skills/SkillCollectionAsset.h"

namespace LairTests {

using namespace Corvane;
using Units::Items::BossInformation;

// Texts are their own keys, so that tests read which key a screen showed.
class KeyTexts : public UI::IUIContent {
public:
    std::optional<std::string> Text(std::string_view key) const override { return std::string(key); }
    // The callback is dropped, so whatever a screen does once a bundle has loaded never happens
    // with these texts. A test of that step needs a subclass that keeps the callback and runs it.
    void LoadBundle(const std::string&, std::function<void()>) override {}
    void LoadTemplate(const std::string&, const std::string&, std::function<void(Platform::GameObject*)>) override {}
};

// The VIP percentages the price rules read; the rest answers as for a game without a level.
class VipContext : public Units::Items::IItemsPlayerContext {
public:
    std::unordered_map<int, float> Vip;
    // Not owned, and null until a test sets it; SetUp does not tie it to the fixture player's
    // current boss.
    BossInformation* Boss = nullptr;
    BossInformation* CurrentBoss() override { return Boss; }
    int FriendCount() override { return 0; }
    std::vector<Units::Items::FriendBonusTier> FriendBonuses() override { return {}; }
    // Fixed at 1, whatever level the fixture's player has reached.
    int PlayerExperienceLevel() override { return 1; }
    int GuildSkillLevel() override { return 0; }
    std::optional<Units::Items::CurrentTimedEvent> TimedEvent() override { return std::nullopt; }
    const std::vector<Units::Items::SelectedPowerUp>* CurrentLevelPowerUps() override { return nullptr; }
    float VipPercentage(Units::Items::VipPercent kind) override {
        // Looked up with find, so that asking for a percentage adds no entry; one that was not set
        // counts as 0.
        auto it = Vip.find(static_cast<int>(kind));
        return it != Vip.end() ? it->second : 0.0f;
    }
    int MineralQuantity(int) override { return 0; }
    std::optional<int> MineralFragmentQuantity(int) override { return std::nullopt; }
    Platform::DateTime ServerNow() override { return {}; }
    void OnBossExperienceLeveledUp() override {}
    int AchievementChecks = 0;
    void HandleAchievements() override { ++AchievementChecks; }
    bool HasSkillPointNotification() override { return false; }
    void SetSkillPointNotification() override {}
    void Warning(std::string_view, float, bool) override {}
    void RemoveInventoryItem(const Units::Items::InventoryItem&) override {}
};

// An experience table of `levels` levels of 100 experience each, in contiguous ranges from 0.
inline void FillExperienceLevels(Configuration::PlayerAndBossConfigurationAsset& config, int levels) {
    // Each range ends where the next begins: index 0 runs from 0 to 100, index 1 from 100 to 200,
    // so 150 accumulated lies 50 into the second level. Entries are appended, so a second call on
    // the same configuration would start again at 0 behind the first ones.
    for (int i = 0; i < levels; ++i) {
        Configuration::ExperienceLevel level;
        level.LevelExperience = 100;
        level.MinAccumulatedExperience = i * 100;
        level.MaxAccumulatedExperience = (i + 1) * 100;
        config.ExperienceLevels.push_back(level);
    }
}

class LairFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        UI::UIContent::Install(&texts);
        contextSlot.emplace(Units::Items::IItemsPlayerContext::Current, &context);
        Lair::LairPlayer::Override = &player;
        serverSlot.emplace(Lair::ILairServer::Current, &server);
        popupsSlot.emplace(Lair::ILairPopups::Current, &popups);
        cameraSlot.emplace(Lair::ISelectionCamera::Current, &camera);
        config = std::make_shared<Configuration::PlayerAndBossConfigurationAsset>();
        // The alias and the member share one object, so a test can still edit the configuration
        // after SetUp.
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(config);
        Util::Alias::Set<Utils::LocalPrefsUtils::ClassSkillSlots>(std::make_shared<int>(3));
        skills = std::make_shared<Units::SkillCollectionAsset>();
        Util::Alias::Set<Units::SkillCollectionAsset>(skills);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Lair::RankUpFromLair::Reset();
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Utils::LocalPrefsUtils::ClassSkillSlots>(nullptr);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        serverSlot.reset();
        popupsSlot.reset();
        cameraSlot.reset();
        // The player and the texts are installed as plain pointers without a slot, so they are
        // cleared by hand before the fixture's members are destroyed.
        Lair::LairPlayer::Override = nullptr;
        contextSlot.reset();
        UI::UIContent::Install(nullptr);
        Platform::PlayerPrefs::Release();
    }

    // A created boss of a race and class.
    static std::shared_ptr<BossInformation> Boss(int id, const std::string& name,
                                                 Units::UnitRace race = Units::UnitRace::Skeleton,
                                                 Units::UnitClassNew unitClass = Units::UnitClassNew::Warrior) {
        // The boss belongs to no player yet: a test adds it to the player's bosses and makes it
        // current itself. Ids are not checked for duplicates.
        auto boss = std::make_shared<BossInformation>();
        boss->Id = id;
        boss->Name = name;
        boss->UnitType.Race = race;
        boss->UnitType.Class = unitClass;
        return boss;
    }

    KeyTexts texts;
    VipContext context;
    // Each slot is declared after the object it points to. Members are destroyed in reverse order,
    // so a slot still filled goes before its object does.
    std::optional<Corvane::Util::ScopedSlot<Units::Items::IItemsPlayerContext*>> contextSlot;
    Players::Player player;
    TestSupport::RecordingLairServer server;
    std::optional<Corvane::Util::ScopedSlot<Lair::ILairServer*>> serverSlot;
    TestSupport::RecordingLairPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Lair::ILairPopups*>> popupsSlot;
    TestSupport::RecordingSelectionCamera camera;
    std::optional<Corvane::Util::ScopedSlot<Lair::ISelectionCamera*>> cameraSlot;
    std::shared_ptr<Configuration::PlayerAndBossConfigurationAsset> config;
    std::shared_ptr<Units::SkillCollectionAsset> skills;
};

}  // namespace LairTests
