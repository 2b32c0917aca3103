#pragma once

#include "platform/time/DateTime.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class ISecureKeyStore;
}

namespace Corvane::Utils {

// The local preference keys of the core and several features, with a typed getter and setter for
// each, so that the key texts and their defaults live in one place.
class LocalPrefsUtils {
public:
    // The holder slot of the client version the server address keys carry (from the network
    // configuration, which the server connection installs).
    struct ClientVersion {
        using Slot = std::string;
    };
    // The registry slot of the number of class skill slots a stored skill position is clamped to
    // (from the unit configuration).
    struct ClassSkillSlots {
        using Slot = int;
    };

    static constexpr std::string_view BOOL_TRUE = "true";
    static constexpr std::string_view BOOL_FALSE = "false";
    static constexpr std::string_view FMT = "O";
    static constexpr std::string_view CHATBUBBLES_SETTINGS = "ChatBubbles_Settings";
    static constexpr std::string_view RECIPE_PROGRESSION_PREFS_KEY = "ShowRecipeProgression";
    static constexpr std::string_view SERVER_URL_KEY = "SERVER_URL_VERSION_{0}";
    static constexpr std::string_view ASSET_SERVER_URL_KEY = "ASSET_SERVER_URL_VERSION_{0}";
    static constexpr std::string_view PLAYTHROUGH_KEY = "PLAYTHROUGH";
    static constexpr std::string_view ANDROID_PERMISSION_REQUESTED_KEY = "requestedPermission{0}";
    static constexpr std::string_view ANDROID_PERMISSION_PERMANENTLY_DENYED_ASKED_KEY = "permissionPermanentlyDenyed{0}";
    static constexpr std::string_view CAN_HIGHLITGHT_PRESTIGE_BUTTON = "CanHighlightPrestigeButton";
    static constexpr std::string_view MULTIPLAYER_ZOOM = "MultiplayerZoom";
    static constexpr std::string_view SEEN_CHAT_TIME_KEY = "seen-chat-time";
    static constexpr std::string_view LAST_GUILD_RAID_LEVEL_KEY = "LastGuildRaidLevelPlayed";
    static constexpr std::string_view INVENTORY_KEY = "playerInventory";
    static constexpr std::string_view DEVICE_IDENTITY_KEY = "uid";

    static void SetPlaythrough(int index);
    static int GetPlaythrough();

    static void SetChatBubbles(bool state);
    static bool GetChatBubbles();

    static std::string GetSkillKey(int skillId, int bossId);
    static void SetSkill(int skillId, int bossId, int skillPosition);
    static void SetSkillOnCurrentBoss(int skillId, int skillPosition);
    static int GetSkillPosition(int skillId, int bossId);
    static int GetSkillPositionOfCurrentBoss(int skillId);
    static bool HasSkill(int skillId, int bossId);
    static bool CurrentBossHasSkill(int skillId);
    static void RemoveSkill(int skillId, int bossId);
    static void RemoveCurrentBossSkill(int skillId);

    static void SetDynamicSkill(std::string_view skillName);
    static bool GetDynamicSkill(std::string_view skillName);

    static void SetLastSeenChatTime();
    static Platform::DateTime GetLastTimeSeenChatTime();

    static void SetLastGuildRaidLevel(int currentGuildRaidLevel);
    static int GetLastGuildRaidLevel();

    // The inventory and the equipment live on the server; nothing is stored here.
    template <class TInventory>
    static void SaveInventory(const TInventory&) {}
    template <class TEquipments>
    static void SaveEquipments(const TEquipments&, int) {}
    template <class TInventory>
    static std::shared_ptr<TInventory> LoadInventory() {
        return nullptr;
    }
    static void ClearInventory();

    static void SetShowRecepeProgression(bool state);
    static bool GetShowRecepeProgression();

    static void SetServerUrl(std::string_view url);
    static std::string GetServerUrl();
    static void SetAssetServerUrl(std::string_view url);
    static std::string GetAssetServerUrl();

    static void SetWarning(std::string_view warningKey);
    static bool GetWarning(std::string_view warningKey);

    static bool HasMultiplayerZoom();
    static float GetMultiplayerZoom();
    static void SetMultiplayerZoom(float value);

    // `permission` is the Android permission's constant name, for example READ_EXTERNAL_STORAGE.
    static void SavePermissionRequested(std::string_view permission);
    static bool GetPermissionRequested(std::string_view permission);
    static void SavePermissionPermanentlyDenyed(std::string_view permission);
    static bool GetPermissionPermanentlyDenyed(std::string_view permission);

    static void SetPrestigeButtonHighlight();
    static bool CanHighlightPrestigeButton();
    static void DeleteHighlightPrestigeButton();

    // Deletes every key of the preference store. The device identity is not among them: it lives in
    // the secure key store, which this leaves alone.
    static void ClearPlayerPrefs();

    // The device's secure key store, where the device identity lives; installed at start-up.
    static void SetSecureKeyStore(std::shared_ptr<Platform::ISecureKeyStore> store);
    static Platform::ISecureKeyStore* SecureKeyStore();
    static void Release();

private:
    static std::string VersionKey(std::string_view format, bool* ok);
};

}  // namespace Corvane::Utils
