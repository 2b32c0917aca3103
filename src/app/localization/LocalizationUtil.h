#pragma once

#include "app/localization/LocalizationLabelType.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationManagerType.h"
#include "app/localization/SystemLanguage.h"
#include "core/collections/Callback.h"
#include "core/registry/Alias.h"
#include "core/util/TextTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Players {
class PlayerHandler;
}
namespace Platform::UI {
class Label;
}

namespace Corvane::Localization {

class LabelGroup;

// The owner of the current language's text table and its lookups. The table is loaded by the
// start-up; until then every lookup reads as the empty text. A table comes from the language's bundle
// ("localization/" and the language's name in lower case) as the text asset "Main": gzip-compressed
// UTF-8 JSON, one object of key and text. A table that cannot be read (corrupt gzip, bad JSON, a value
// that is not text) leaves the previous table in place and ends in the asset manager's error popup.
class LocalizationUtil {
public:
    static inline std::shared_ptr<LocalizationManager> Main;
    // The shop kind's own table while a dynamic shop event runs (the event's texts); none otherwise,
    // and the shop kind reads the main table.
    static inline std::shared_ptr<LocalizationManager> Shop;
    // Asked each time the main table has loaded: false when no dynamic shop event runs; otherwise it
    // loads the event's compressed shop table of the language and hands it on (none when it could not
    // be read). Installed by the composition root; unset, the shop kind reads the main table.
    using ShopTableLoader = std::function<bool(SystemLanguage, std::function<void(std::optional<std::string>)>)>;
    static inline ShopTableLoader EventShopTable;
    static inline SystemLanguage CurrentLanguage = SystemLanguage::English;
    static constexpr std::string_view MainDataAssetName = "Main";
    static constexpr std::string_view PreferenceKey = "system_language";
    static constexpr SystemLanguage DefaultLanguage = SystemLanguage::English;
    // The device's language (a setting of the platform); English when unknown.
    static inline SystemLanguage DeviceLanguage = SystemLanguage::English;
    static inline Callback<LocalizationManagerType> OnManagerLoaded{1, false};
    static inline Callback<> OnLanguageChanged{1, false};
    // Font role to the name of its font in the fonts bundle, for the current language.
    static inline std::unordered_map<int, std::string> Fonts;
    static inline std::string FormatItemCoreNameKey;
    static inline std::string FormatItemAlloyNameKey;
    // A developer's view of the screens: a single localised label shows its key rather than its text
    // (a label group and a label filled with parameters still show the text).
    static inline bool ShowLocalizationKey = false;

    // Loads the table of the saved language (English when it is not offered); `action` runs once it has
    // loaded. Before a player has loaded, the language of the player's account is reconciled once the
    // player handler reports the player (see ListenForPlayer), and the table is loaded again.
    static void Setup(std::function<void()> action = nullptr);
    // The player handler that will load the player: a Setup that ran before any player had loaded
    // waits for its OnPlayerLoaded (once). Nothing when no Setup waits.
    static void ListenForPlayer(Players::PlayerHandler& handler);
    // The account's language against the saved one: an offered account language becomes the saved
    // one; one that is not offered is replaced by English, here and on the server.
    static void HandlePlayerLanguage();
    // The player's choice: saved here, on the player model and (unless the interface is in its home
    // scene state) on the server, then the table of the new language is loaded and OnLanguageChanged
    // raised. Nothing when it is the saved language already.
    static void ChangeLanguage(SystemLanguage language);
    // The same, always saving on the server (a developer tool).
    static void ChangeLocalLanguageForTest(SystemLanguage language);
    // The language on the player's account: "update_language" with its value name; no answer is awaited.
    static void SaveLanguageOnPlayer(SystemLanguage language);
    static void UpdateManagersData(std::function<void()> action);
    // Makes a loaded table the current one, with the fonts of its language, and tells the labels.
    static void SetLoadedTable(std::shared_ptr<LocalizationManager> table, std::unordered_map<int, std::string> fonts);
    // The shop kind's table for the language, after the main one: the running event's, or the main
    // table itself when none runs or the event's cannot be read.
    static void LoadShopTable(SystemLanguage language);
    static void ChangeLanguageOnPreLoadScene(SystemLanguage language);
    static bool IsManagerLoaded(LocalizationManagerType type);
    static SystemLanguage GetSavedLanguage();
    static bool HasSavedLanguage();
    static bool IsLanguageAvailable(SystemLanguage language);
    // The current language, the preference and the language of the loaded player's model.
    static void SaveLanguage(SystemLanguage language);
    static std::string GetBundleName(SystemLanguage language);
    // The key-to-text map of a JSON text; an error (and nothing) when it is not one object of texts.
    static bool ParseText(std::string_view json, std::unordered_map<std::string, std::string>& out, std::string* error);
    // Decompresses and parses a "Main" asset into the table.
    static bool SetDataFromCompressed(LocalizationManager& table, const std::string& compressed, std::string* error);
    static std::string GetTextFormated(std::string_view key, const std::vector<std::string>& parameters);
    static bool LocalizationKeyExistOnDictionay(std::string_view key);
    static const std::string& GetIncludeCharactersByLanguage(SystemLanguage language);
    static const std::string& GetExcludeCharactersByLanguage(SystemLanguage language);
    // The label takes the current language's font for its role; a role the language names no font
    // for leaves the label's font as it is.
    static void ChangeLabelFont(Platform::UI::Label* label, LocalizationLabelType labelType);
    // Every label of the group takes that font.
    static void ChangeLabelGroupFont(LabelGroup* labelGroup, LocalizationLabelType labelType);
    // The label shows format filled with the key's text, in the role's font (the key itself while
    // keys are shown); a key the table lacks, or a kind without a table, leaves the label as it is.
    static void SetLabelText(Platform::UI::Label* label, const std::string& key, LocalizationLabelType labelType,
                             LocalizationManagerType type, const std::string& format);
    // The group's text becomes the key's text and each of its labels takes the role's font.
    static void SetLabelText(LabelGroup* labelGroup, const std::string& key, LocalizationLabelType labelType,
                             LocalizationManagerType type);
    // The label shows the key's text used as a format with the parameters, in the role's font.
    static void SetLabelTextWithParams(Platform::UI::Label* label, const std::string& key, LocalizationLabelType labelType,
                                       LocalizationManagerType type, const std::vector<std::string>& paramsStrings);
    // The text a label of this kind shows for the key: an event's shop table first for the shop
    // kind, then the main table; null when neither holds it.
    static const std::string* LabelTextOf(const std::string& key, LocalizationManagerType type);
    // Forgets the table and the flags (tests call it in tear-down).
    static void Release();


    static LocalizationManager* GetManagerByType(LocalizationManagerType type) {
        switch (type) {
            case LocalizationManagerType::Main: return Main.get();
            case LocalizationManagerType::Shop: return Shop ? Shop.get() : Main.get();
        }
        return nullptr;
    }

    // "GenericDefault" reads as "GenericDefaultText"; a key the table lacks gives that default text; a
    // kind other than the main and shop ones gives nothing.
    // An event's shop table overrides the main table's texts it holds; the rest read as main ones,
    // so an event need not repeat every shop text.
    static std::string GetLocalizedText(std::string_view key,
                                        LocalizationManagerType type = LocalizationManagerType::Main) {
        // Only the main and shop kinds have a table: any other kind reads none, so it gives no text.
        if (type != LocalizationManagerType::Main && type != LocalizationManagerType::Shop) return {};
        std::string wanted = key == "GenericDefault" ? std::string("GenericDefaultText") : std::string(key);
        if (type == LocalizationManagerType::Shop && Shop) {
            if (auto it = Shop->Data.find(wanted); it != Shop->Data.end()) return it->second;
        }
        const LocalizationManager* table = GetManagerByType(LocalizationManagerType::Main);
        if (table == nullptr) return {};
        if (auto it = table->Data.find(wanted); it != table->Data.end()) return it->second;
        if (auto it = table->Data.find("GenericDefaultText"); it != table->Data.end()) return it->second;
        return {};
    }

    // The registry's text table entry: the main table as it is now.
    static void CacheMainTable() { Util::Alias::Set<Util::TextTable>(Main); }

    // The text of a key in the main table; what the core's text lookup reads.
    static std::string MainText(std::string_view key) { return GetLocalizedText(key, LocalizationManagerType::Main); }
    // The main table's text that MainText copies, where the table keeps it; none for an empty one.
    static const std::string* FindMainText(std::string_view key);
    // The text of a key that a screen reads straight from the main table, which has no default for
    // it: a key the table lacks shows as itself and is logged, rather than as an unrelated default.
    static std::string MainTableText(std::string_view key);

private:
    enum class ChangeSave { Never, UnlessHome, Always };
    static void Change(SystemLanguage language, ChangeSave save);
};

}  // namespace Corvane::Localization
