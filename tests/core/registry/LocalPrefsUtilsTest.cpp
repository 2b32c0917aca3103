/*
 * Checks the helpers that keep device settings in the plain preference store, mostly by writing
 * through a helper and then reading the raw key, so the key names and stored formats are pinned as
 * well as the values. The fixture supplies a fake clock, a fake player with a boss id and a skill
 * slot limit of 4, which the helpers reach through the alias registry. Further tests cover
 * addresses keyed by client version and the clearing of preferences, where the identity under
 * "uid" is treated apart from the other keys.
 */
#include "items/config/UnitConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/MemorySecureKeyStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameFixture.h"
#include "support/RegistryFakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Corvane::Util::Alias;
using Corvane::Utils::LocalPrefsUtils;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::PlayerPrefs;

class LocalPrefsUtilsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The preference store is static, so it is emptied before the test as well as after it. A
        // key left behind would spoil the checks of defaults.
        PlayerPrefs::Release();
        auto* managers = Platform::GameObject::Create("Managers");
        clock = managers->AddComponent<TestSupport::FakeGameManager>();
        player = managers->AddComponent<TestSupport::FakePlayerHandler>();
        // Runs after both fakes have been added, so that they exist when the registry is filled.
        Alias::InitCacheWithEssentialsSingletons();
        auto unit = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
        unit->MaximumClassSkillSlots = 4;
        // Registers a copy of the number, not a link to the asset. A later change to the asset's
        // field would not move the limit.
        Alias::Set<LocalPrefsUtils::ClassSkillSlots>(std::make_shared<int>(unit->MaximumClassSkillSlots));
    }
    void TearDown() override {
        // The registry is released before the base fixture takes down the game it refers to.
        Alias::Release();
        LocalPrefsUtils::Release();
        PlayerPrefs::Release();
        GameFixture::TearDown();
    }

    // Borrowed pointers: the components were added to the Managers object, and tests change their
    // fields to move time or choose a boss.
    TestSupport::FakeGameManager* clock = nullptr;
    TestSupport::FakePlayerHandler* player = nullptr;
};

TEST_F(LocalPrefsUtilsTest, FreshDeviceDefaults) {
    EXPECT_EQ(LocalPrefsUtils::GetPlaythrough(), 0);
    EXPECT_TRUE(LocalPrefsUtils::GetChatBubbles());
    EXPECT_FALSE(LocalPrefsUtils::GetShowRecepeProgression());
    // Minus one marks that no level was stored, which keeps it apart from level 0.
    EXPECT_EQ(LocalPrefsUtils::GetLastGuildRaidLevel(), -1);
    EXPECT_FALSE(LocalPrefsUtils::GetWarning("WarningMinionsClasUnlocked"));
    EXPECT_FALSE(LocalPrefsUtils::HasMultiplayerZoom());
    // An unset zoom reads as zero, so a caller needs HasMultiplayerZoom to tell it from a stored
    // one.
    EXPECT_EQ(LocalPrefsUtils::GetMultiplayerZoom(), 0.0f);
    EXPECT_FALSE(LocalPrefsUtils::GetPermissionRequested("READ_EXTERNAL_STORAGE"));
    EXPECT_TRUE(LocalPrefsUtils::CanHighlightPrestigeButton());
    EXPECT_FALSE(LocalPrefsUtils::GetDynamicSkill("Meteor"));
    EXPECT_EQ(LocalPrefsUtils::GetLastTimeSeenChatTime(), clock->Now);
}

TEST_F(LocalPrefsUtilsTest, SettingsRoundTripUnderTheirKeys) {
    LocalPrefsUtils::SetChatBubbles(false);
    EXPECT_FALSE(LocalPrefsUtils::GetChatBubbles());
    // The fallback of -1 makes a missing key fail here. With a fallback of 0 it would look like a
    // stored false.
    EXPECT_EQ(PlayerPrefs::GetInt("ChatBubbles_Settings", -1), 0);

    LocalPrefsUtils::SetPlaythrough(-3);
    // A negative playthrough reads back as 0, so callers do not see values below zero.
    EXPECT_EQ(LocalPrefsUtils::GetPlaythrough(), 0);
    LocalPrefsUtils::SetPlaythrough(2);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYTHROUGH"), 2);

    LocalPrefsUtils::SetShowRecepeProgression(true);
    // The key's spelling differs from the method's. The key is what finds values already on a
    // device, so renaming the method must not change it.
    EXPECT_EQ(PlayerPrefs::GetInt("ShowRecipeProgression"), 1);

    LocalPrefsUtils::SetDynamicSkill("Meteor");
    // The name is upper-cased to build the key, so "Meteor" and "meteor" meet at the same entry.
    EXPECT_TRUE(PlayerPrefs::HasKey("METEOR_TUTORIAL"));
    EXPECT_TRUE(LocalPrefsUtils::GetDynamicSkill("meteor"));

    LocalPrefsUtils::SetWarning("WarningMinionsClasUnlocked");
    // Warnings are stored as the text "true", unlike the switches above, which are stored as the
    // integers 0 and 1.
    EXPECT_EQ(PlayerPrefs::GetString("WarningMinionsClasUnlocked"), "true");
    EXPECT_TRUE(LocalPrefsUtils::GetWarning("WarningMinionsClasUnlocked"));

    LocalPrefsUtils::SavePermissionRequested("READ_EXTERNAL_STORAGE");
    LocalPrefsUtils::SavePermissionPermanentlyDenyed("CAMERA");
    EXPECT_EQ(PlayerPrefs::GetInt("requestedPermissionREAD_EXTERNAL_STORAGE"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("permissionPermanentlyDenyedCAMERA"), 1);
    EXPECT_TRUE(LocalPrefsUtils::GetPermissionPermanentlyDenyed("CAMERA"));
    // Asking for a permission and being denied it for good use separate key prefixes, so the
    // request saved above does not count as a denial.
    EXPECT_FALSE(LocalPrefsUtils::GetPermissionPermanentlyDenyed("READ_EXTERNAL_STORAGE"));

    LocalPrefsUtils::SetLastGuildRaidLevel(12);
    EXPECT_EQ(PlayerPrefs::GetInt("LastGuildRaidLevelPlayed"), 12);
    LocalPrefsUtils::SetMultiplayerZoom(1.25f);
    EXPECT_TRUE(LocalPrefsUtils::HasMultiplayerZoom());
    EXPECT_EQ(LocalPrefsUtils::GetMultiplayerZoom(), 1.25f);

    LocalPrefsUtils::SetPrestigeButtonHighlight();
    EXPECT_FALSE(LocalPrefsUtils::CanHighlightPrestigeButton());
    LocalPrefsUtils::DeleteHighlightPrestigeButton();
    EXPECT_TRUE(LocalPrefsUtils::CanHighlightPrestigeButton());

    PlayerPrefs::SetString("playerInventory", "legacy");
    LocalPrefsUtils::ClearInventory();
    EXPECT_FALSE(PlayerPrefs::HasKey("playerInventory"));
}

TEST_F(LocalPrefsUtilsTest, SkillSlotsAreClampedAndKeyedByBoss) {
    struct Case {
        int position, stored;
    };
    // The limit of 4 is itself an allowed position: 7 is stored as 4, -2 as 0, while 3 and 4 pass
    // unchanged.
    for (const Case c : {Case{7, 4}, Case{-2, 0}, Case{3, 3}, Case{4, 4}}) {
        LocalPrefsUtils::SetSkill(21, 5, c.position);
        EXPECT_EQ(PlayerPrefs::GetInt("SKILL_ID_21_BOSS_ID_5", -1), c.stored) << c.position;
    }

    // Without a current boss the current-boss variants do nothing.
    LocalPrefsUtils::SetSkillOnCurrentBoss(30, 2);
    EXPECT_FALSE(LocalPrefsUtils::CurrentBossHasSkill(30));
    // Zero is also a real slot, so a result of 0 alone does not show that the skill is placed.
    EXPECT_EQ(LocalPrefsUtils::GetSkillPositionOfCurrentBoss(30), 0);

    player->BossId = 5;
    // The loop above stored skill 21 for boss 5. Choosing that boss is enough for the current-boss
    // variant to find it, as both build the same key.
    EXPECT_TRUE(LocalPrefsUtils::CurrentBossHasSkill(21));
    LocalPrefsUtils::SetSkillOnCurrentBoss(30, 2);
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(30, 5), 2);
    EXPECT_EQ(LocalPrefsUtils::GetSkillPositionOfCurrentBoss(30), 2);
    LocalPrefsUtils::RemoveCurrentBossSkill(30);
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(30, 5));
    LocalPrefsUtils::RemoveSkill(21, 5);
    EXPECT_FALSE(LocalPrefsUtils::CurrentBossHasSkill(21));
}

TEST_F(LocalPrefsUtilsTest, SeenChatTimeRoundTripsAndAStoredValueThatDoesNotParseReadsAsNow) {
    LocalPrefsUtils::SetLastSeenChatTime();
    EXPECT_EQ(PlayerPrefs::GetString("seen-chat-time"), "2020-06-15T12:00:00.0000000Z");
    // Moves the clock to 15:00 so that the stored 12:00 and the fallback to now give different
    // answers.
    clock->Now = clock->Now.AddHours(3);
    EXPECT_EQ(LocalPrefsUtils::GetLastTimeSeenChatTime(), DateTime(2020, 6, 15, 12, 0, 0));
    EXPECT_EQ(LocalPrefsUtils::GetLastTimeSeenChatTime().Kind(), DateTimeKind::Utc);

    // Plain words fail to parse, and so does text in the right shape with month 13, day 45 and
    // hour 99. Both fall back to the clock's time.
    for (const char* bad : {"", "yesterday", "2020-13-45T99:00:00.0000000Z"}) {
        PlayerPrefs::SetString("seen-chat-time", bad);
        EXPECT_EQ(LocalPrefsUtils::GetLastTimeSeenChatTime(), clock->Now) << bad;
        EXPECT_EQ(PlayerPrefs::GetString("seen-chat-time"), bad);  // the stored value is left as it is
    }
}

TEST_F(LocalPrefsUtilsTest, ServerAddressesAreKeyedByTheClientVersion) {
    EXPECT_EQ(LocalPrefsUtils::GetServerUrl(), "");  // no network configuration yet: nothing read or written
    LocalPrefsUtils::SetServerUrl("http://nowhere");
    // Without a configuration there is no version to end the key with, and the setter must not
    // store under the bare prefix.
    EXPECT_FALSE(PlayerPrefs::HasKey("SERVER_URL_VERSION_"));

    auto config = std::make_shared<Corvane::Network::NetworkConfiguration>();
    config->Version = "2.1";
    Corvane::Network::InstallNetworkConfiguration(*Alias::Holder.Get(), config);
    LocalPrefsUtils::SetServerUrl("http://game.example/");
    LocalPrefsUtils::SetAssetServerUrl("http://assets.example/");
    EXPECT_EQ(PlayerPrefs::GetString("SERVER_URL_VERSION_2.1"), "http://game.example/");
    EXPECT_EQ(PlayerPrefs::GetString("ASSET_SERVER_URL_VERSION_2.1"), "http://assets.example/");
    // The test still shares the installed configuration, so the new version counts at the next
    // call. The address stored for 2.1 is not found under 2.2.
    config->Version = "2.2";
    EXPECT_EQ(LocalPrefsUtils::GetServerUrl(), "");
}

TEST_F(LocalPrefsUtilsTest, ClearingThePreferencesRemovesEveryKeyAndLeavesTheIdentityInTheSecureStore) {
    auto secure = std::make_shared<Platform::MemorySecureKeyStore>();
    secure->Set("uid", "device-123");
    LocalPrefsUtils::SetSecureKeyStore(secure);
    LocalPrefsUtils::SetPlaythrough(2);
    // Integer, text and float entries are all present, so the clear is tried on the three kinds of
    // value.
    PlayerPrefs::SetString("notifications", "{}");
    PlayerPrefs::SetFloat("musicVolume", 0.5f);

    LocalPrefsUtils::ClearPlayerPrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAYTHROUGH"));
    EXPECT_FALSE(PlayerPrefs::HasKey("notifications"));
    EXPECT_FALSE(PlayerPrefs::HasKey("musicVolume"));
    // The identity must not turn up in the plain store as a side effect of the clear.
    EXPECT_FALSE(PlayerPrefs::HasKey("uid"));
    EXPECT_EQ(secure->Get("uid"), "device-123");
    EXPECT_TRUE(Platform::LogSink::Contains("Player prefs cleared!"));
}

TEST_F(LocalPrefsUtilsTest, AnIdentityLeftInThePlainStoreMovesToTheSecureStore) {
    auto secure = std::make_shared<Platform::MemorySecureKeyStore>();
    LocalPrefsUtils::SetSecureKeyStore(secure);
    PlayerPrefs::SetString("uid", "legacy-7");
    LocalPrefsUtils::ClearPlayerPrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey("uid"));
    // The value has to reach the secure store before the plain key is removed, or the identity
    // would be lost.
    EXPECT_EQ(secure->Get("uid"), "legacy-7");

    // The secure store's own identity wins over a stale plain one.
    PlayerPrefs::SetString("uid", "stale");
    LocalPrefsUtils::ClearPlayerPrefs();
    EXPECT_EQ(secure->Get("uid"), "legacy-7");

    // With nowhere safe to move it, the plain identity is kept rather than lost.
    LocalPrefsUtils::SetSecureKeyStore(nullptr);
    PlayerPrefs::SetString("uid", "only-copy");
    PlayerPrefs::SetInt("PLAYTHROUGH", 1);
    LocalPrefsUtils::ClearPlayerPrefs();
    EXPECT_EQ(PlayerPrefs::GetString("uid"), "only-copy");
    // Keeping the identity does not stop the clear: the other key still goes.
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAYTHROUGH"));
}

}  // namespace
