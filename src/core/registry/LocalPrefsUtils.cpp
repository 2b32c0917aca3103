/*
 * Reads and writes the player's local settings through PlayerPrefs, with a typed pair of calls per
 * setting and a default for a key that is absent. Some keys are built from a skill and boss, a
 * permission or the client version, so those values are kept apart. The calls for the current boss
 * resolve its id first and do nothing, or answer 0 or false, when there is none. The device
 * identity is the exception: clearing the preferences tries to move it to the secure key store,
 * which must be installed beforehand.
 */
#include "core/registry/LocalPrefsUtils.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "platform/log/LogSink.h"
#include "platform/storage/ISecureKeyStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Utils {
namespace {
using Corvane::Util::Alias;
using Corvane::Util::TextFormat;
using Platform::PlayerPrefs;

// A function-local static is built on first use, so installing a store does not depend on the
// order in which static objects are initialised.
std::shared_ptr<Platform::ISecureKeyStore>& KeyStore() {
    static std::shared_ptr<Platform::ISecureKeyStore> store;
    return store;
}

// None covers both a missing player handler and a handler with no boss loaded; callers treat the
// two alike.
std::optional<int> CurrentBossId() {
    auto* handler = Alias::Manager<Util::IPlayerIdentity>().Get();
    return handler != nullptr ? handler->CurrentBossId() : std::nullopt;
}

std::string Key(std::string_view format, std::string_view value) { return TextFormat::Format(format, {value}); }
}  // namespace

void LocalPrefsUtils::SetPlaythrough(int index) { PlayerPrefs::SetInt(PLAYTHROUGH_KEY, index); }
// A negative stored value reads as 0, so callers can count on an index of at least 0.
int LocalPrefsUtils::GetPlaythrough() { return std::max(PlayerPrefs::GetInt(PLAYTHROUGH_KEY, 0), 0); }

void LocalPrefsUtils::SetChatBubbles(bool state) { PlayerPrefs::SetInt(CHATBUBBLES_SETTINGS, state ? 1 : 0); }
bool LocalPrefsUtils::GetChatBubbles() { return PlayerPrefs::GetInt(CHATBUBBLES_SETTINGS, 1) == 1; }

// Skill 12 on boss 3 gives "SKILL_ID_12_BOSS_ID_3". Stored positions are found only by this exact
// text, so changing the format orphans them.
std::string LocalPrefsUtils::GetSkillKey(int skillId, int bossId) {
    return TextFormat::Format("SKILL_ID_{0}_BOSS_ID_{1}", {std::to_string(skillId), std::to_string(bossId)});
}

// Clamps the position between 0 and the slot count: with 4 slots, 7 is stored as 4 and -2 as 0.
// The inner max keeps a negative count from pulling the upper limit below 0.
void LocalPrefsUtils::SetSkill(int skillId, int bossId, int skillPosition) {
    int position = std::max(skillPosition, 0);
    if (const auto slots = Alias::Get<ClassSkillSlots>()) {
        position = std::min(position, std::max(*slots, 0));
    } else {
        // The position is still stored in this case, with only the lower limit applied.
        Platform::Debug::LogError("Skill slot stored before the unit configuration is loaded");
    }
    PlayerPrefs::SetInt(GetSkillKey(skillId, bossId), position);
}

void LocalPrefsUtils::SetSkillOnCurrentBoss(int skillId, int skillPosition) {
    if (auto boss = CurrentBossId()) SetSkill(skillId, *boss, skillPosition);
}

// An absent key reads as 0, the same as a stored 0; HasSkill tells the two apart.
int LocalPrefsUtils::GetSkillPosition(int skillId, int bossId) { return PlayerPrefs::GetInt(GetSkillKey(skillId, bossId), 0); }

int LocalPrefsUtils::GetSkillPositionOfCurrentBoss(int skillId) {
    auto boss = CurrentBossId();
    return boss ? GetSkillPosition(skillId, *boss) : 0;
}

bool LocalPrefsUtils::HasSkill(int skillId, int bossId) { return PlayerPrefs::HasKey(GetSkillKey(skillId, bossId)); }

bool LocalPrefsUtils::CurrentBossHasSkill(int skillId) {
    auto boss = CurrentBossId();
    return boss && HasSkill(skillId, *boss);
}

void LocalPrefsUtils::RemoveSkill(int skillId, int bossId) {
    const std::string key = GetSkillKey(skillId, bossId);
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

void LocalPrefsUtils::RemoveCurrentBossSkill(int skillId) {
    if (auto boss = CurrentBossId()) RemoveSkill(skillId, *boss);
}

namespace {
// "dash" becomes "DASH_TUTORIAL", so names that differ only in letter case share one flag. The
// lambda takes unsigned char because toupper is undefined for negative values other than EOF.
std::string DynamicSkillKey(std::string_view skillName) {
    std::string key(skillName);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key + "_TUTORIAL";
}
}  // namespace

void LocalPrefsUtils::SetDynamicSkill(std::string_view skillName) { PlayerPrefs::SetInt(DynamicSkillKey(skillName), 1); }
bool LocalPrefsUtils::GetDynamicSkill(std::string_view skillName) { return PlayerPrefs::GetInt(DynamicSkillKey(skillName), 0) != 0; }

void LocalPrefsUtils::SetLastSeenChatTime() {
    // The round-trip text form is the one GetLastTimeSeenChatTime parses, so both sides must
    // change together.
    PlayerPrefs::SetString(SEEN_CHAT_TIME_KEY, Platform::Format::RoundTrip(TimeUtil::ServerNow()));
}

Platform::DateTime LocalPrefsUtils::GetLastTimeSeenChatTime() {
    const Platform::DateTime now = TimeUtil::ServerNow();
    // With nothing stored, the default is the present server time, so a first read counts no
    // earlier chat as unseen. The default is not written back, so it moves with the clock until
    // SetLastSeenChatTime runs.
    const std::string stored = PlayerPrefs::GetString(SEEN_CHAT_TIME_KEY, Platform::Format::RoundTrip(now));
    auto parsed = Platform::Parse::TryParseRoundTripDate(stored);
    if (!parsed) {
        // A damaged value must not take the guild chat down; it reads as never seen before now.
        Platform::Debug::LogWarning("Stored seen-chat-time is not a round-trip date: " + stored);
        return now;
    }
    // A value parsed as local time is converted to UTC; other kinds are returned as parsed.
    return parsed->Kind() == Platform::DateTimeKind::Local ? parsed->ToUniversalTime() : *parsed;
}

void LocalPrefsUtils::SetLastGuildRaidLevel(int currentGuildRaidLevel) {
    PlayerPrefs::SetInt(LAST_GUILD_RAID_LEVEL_KEY, currentGuildRaidLevel);
}
// -1 marks a level that was never stored, which keeps it distinct from a stored 0.
int LocalPrefsUtils::GetLastGuildRaidLevel() { return PlayerPrefs::GetInt(LAST_GUILD_RAID_LEVEL_KEY, -1); }

void LocalPrefsUtils::ClearInventory() {
    if (PlayerPrefs::HasKey(INVENTORY_KEY)) PlayerPrefs::DeleteKey(INVENTORY_KEY);
}

void LocalPrefsUtils::SetShowRecepeProgression(bool state) { PlayerPrefs::SetInt(RECIPE_PROGRESSION_PREFS_KEY, state ? 1 : 0); }
bool LocalPrefsUtils::GetShowRecepeProgression() { return PlayerPrefs::GetInt(RECIPE_PROGRESSION_PREFS_KEY, 0) == 1; }

// Builds a key that carries the client version, so an address saved under one version is not read
// under another. Without a holder or a version it sets ok to false and returns an empty key.
// Callers must test ok before touching the preferences: the setters then store nothing and the
// getters return an empty string.
std::string LocalPrefsUtils::VersionKey(std::string_view format, bool* ok) {
    const auto* holder = Alias::Holder.Get();
    const auto version = holder != nullptr ? holder->Get<ClientVersion>() : nullptr;
    if (version == nullptr) {
        Platform::Debug::LogError("Server address key read before the network configuration is available");
        *ok = false;
        return {};
    }
    *ok = true;
    return Key(format, *version);
}

void LocalPrefsUtils::SetServerUrl(std::string_view url) {
    bool ok = false;
    const std::string key = VersionKey(SERVER_URL_KEY, &ok);
    if (ok) PlayerPrefs::SetString(key, url);
}

std::string LocalPrefsUtils::GetServerUrl() {
    bool ok = false;
    const std::string key = VersionKey(SERVER_URL_KEY, &ok);
    return ok ? PlayerPrefs::GetString(key, "") : std::string();
}

void LocalPrefsUtils::SetAssetServerUrl(std::string_view url) {
    bool ok = false;
    const std::string key = VersionKey(ASSET_SERVER_URL_KEY, &ok);
    if (ok) PlayerPrefs::SetString(key, url);
}

std::string LocalPrefsUtils::GetAssetServerUrl() {
    bool ok = false;
    const std::string key = VersionKey(ASSET_SERVER_URL_KEY, &ok);
    return ok ? PlayerPrefs::GetString(key, "") : std::string();
}

void LocalPrefsUtils::SetWarning(std::string_view warningKey) { PlayerPrefs::SetString(warningKey, BOOL_TRUE); }
// Any stored text other than BOOL_FALSE counts as set, not just BOOL_TRUE.
bool LocalPrefsUtils::GetWarning(std::string_view warningKey) { return PlayerPrefs::GetString(warningKey, BOOL_FALSE) != BOOL_FALSE; }

bool LocalPrefsUtils::HasMultiplayerZoom() { return PlayerPrefs::HasKey(MULTIPLAYER_ZOOM); }
// 0 may mean an absent key or a stored 0, so ask HasMultiplayerZoom first where the difference
// matters.
float LocalPrefsUtils::GetMultiplayerZoom() { return PlayerPrefs::GetFloat(MULTIPLAYER_ZOOM, 0.0f); }
void LocalPrefsUtils::SetMultiplayerZoom(float value) { PlayerPrefs::SetFloat(MULTIPLAYER_ZOOM, value); }

void LocalPrefsUtils::SavePermissionRequested(std::string_view permission) {
    PlayerPrefs::SetInt(Key(ANDROID_PERMISSION_REQUESTED_KEY, permission), 1);
}
bool LocalPrefsUtils::GetPermissionRequested(std::string_view permission) {
    return PlayerPrefs::GetInt(Key(ANDROID_PERMISSION_REQUESTED_KEY, permission), 0) == 1;
}
void LocalPrefsUtils::SavePermissionPermanentlyDenyed(std::string_view permission) {
    PlayerPrefs::SetInt(Key(ANDROID_PERMISSION_PERMANENTLY_DENYED_ASKED_KEY, permission), 1);
}
bool LocalPrefsUtils::GetPermissionPermanentlyDenyed(std::string_view permission) {
    return PlayerPrefs::GetInt(Key(ANDROID_PERMISSION_PERMANENTLY_DENYED_ASKED_KEY, permission), 0) == 1;
}

void LocalPrefsUtils::SetPrestigeButtonHighlight() { PlayerPrefs::SetInt(CAN_HIGHLITGHT_PRESTIGE_BUTTON, 1); }
// The presence of the key is what counts, not its value: the highlight is allowed until
// SetPrestigeButtonHighlight writes the key, and again after DeleteHighlightPrestigeButton removes
// it.
bool LocalPrefsUtils::CanHighlightPrestigeButton() { return !PlayerPrefs::HasKey(CAN_HIGHLITGHT_PRESTIGE_BUTTON); }
void LocalPrefsUtils::DeleteHighlightPrestigeButton() { PlayerPrefs::DeleteKey(CAN_HIGHLITGHT_PRESTIGE_BUTTON); }

void LocalPrefsUtils::ClearPlayerPrefs() {
    // An identity left in the plain store by an older build moves to the secure store before the
    // reset. Only when it cannot be moved is it kept where it was, so that it is never lost.
    const std::string legacy = PlayerPrefs::GetString(DEVICE_IDENTITY_KEY, "");
    // Stays false when there was no plain copy, when the secure store already holds an identity,
    // or when the move succeeds.
    bool keepLegacy = false;
    if (!legacy.empty()) {
        auto* secure = KeyStore().get();
        if (secure == nullptr) {
            Platform::Debug::LogWarning("No secure key store: the device identity stays in the preferences");
            keepLegacy = true;
        } else if (!secure->Get(DEVICE_IDENTITY_KEY) && !secure->Set(DEVICE_IDENTITY_KEY, legacy)) {
            // Reached only when the secure store holds no identity and does not take this one. An
            // identity already held there wins, and the plain copy goes with the reset.
            Platform::Debug::LogError("The device identity could not be moved to the secure key store");
            keepLegacy = true;
        }
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    if (keepLegacy) {
        // DeleteAll has removed this entry too, so it is written back from the copy read before
        // the reset and saved again.
        PlayerPrefs::SetString(DEVICE_IDENTITY_KEY, legacy);
        PlayerPrefs::Save();
    }
    Platform::Debug::Log("Player prefs cleared!");
}

void LocalPrefsUtils::SetSecureKeyStore(std::shared_ptr<Platform::ISecureKeyStore> store) { KeyStore() = std::move(store); }
// The pointer does not own the store; callers should not keep it past Release or a later
// SetSecureKeyStore, which drop the reference held here.
Platform::ISecureKeyStore* LocalPrefsUtils::SecureKeyStore() { return KeyStore().get(); }
void LocalPrefsUtils::Release() { KeyStore().reset(); }

}  // namespace Corvane::Utils
