/*
 * Loads the text table and fonts of the saved language and answers key lookups from them. Setup
 * settles which language applies, UpdateManagersData fetches its bundle, SetLoadedTable publishes
 * the result, and LoadShopTable follows with an optional table that overrides the main one for the
 * shop kind. The state is static and the order matters: a language is saved before its load
 * starts, because the load reads it back from the preference. A player who arrives after Setup
 * causes a second pass through playerListener. Some lookups return copies, others pointers into
 * the live table, to be relied on only until that table is replaced.
 */
#include "app/localization/LocalizationUtil.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "platform/gzip/Gzip.h"
#include "platform/log/LogSink.h"
#include "net/service/PlayerService.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Localization {

namespace {
// The key a lookup by reference is read with: its room, grown to the longest key once, is kept.
std::string& FindMainTextKey() {
    static std::string key = [] {
        std::string room;
        room.reserve(64);
        return room;
    }();
    return key;
}
}  // namespace

namespace {

// Both flags fall when UpdateManagersData starts and rise after the subscribers for that table
// have been called. shopLoaded also rises when no event runs, so true does not mean that Shop
// holds a table.
bool mainLoaded = false;
bool shopLoaded = false;
// Each table load's number: a shop table that arrives after a newer load began is not kept.
unsigned loadGeneration = 0;
// A Setup ran before any player had loaded and waits for the player handler to report one.
bool awaitingPlayer = false;

// The loaded player's model, when a player has loaded.
Players::Player* LoadedPlayer() {
    // A player model with an empty Id counts as not loaded, so callers get null for it just as
    // they do without a handler.
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player || handler->Player->Id.empty()) return nullptr;
    return handler->Player.get();
}

// Waits for one OnPlayerLoaded of the handler it listens to, then lets go of it.
struct PlayerLanguageListener {
    Platform::ObjectRef<Players::PlayerHandler> Handler;

    // The language is reconciled before the reload because UpdateManagersData reads the saved
    // language; in the other order it would fetch the bundle of the old one. Unregistering comes
    // first, so a later OnPlayerLoaded does not run this again.
    void operator()() {
        if (Players::PlayerHandler* handler = Handler.Get()) handler->OnPlayerLoaded.Unregister(this);
        Handler = {};
        awaitingPlayer = false;
        LocalizationUtil::HandlePlayerLanguage();
        LocalizationUtil::UpdateManagersData(nullptr);
    }

    void Stop() {
        if (Players::PlayerHandler* handler = Handler.Get()) handler->OnPlayerLoaded.Unregister(this);
        Handler = {};
    }
};
// The handler is given this object's address, so it has to live at file scope rather than inside
// the Setup call that starts the wait.
PlayerLanguageListener playerListener;

// Base must stay above the sets that append to it: globals in one file are initialised from top to
// bottom, and those sets read Base during their own initialisation.
const std::string Base = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string Euw = Base + "ªµºÀÁÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿĄąĆćĘęıŁłŃńŒœŚśŠšŸŹźŻżŽžƒˆˇˉμﬁﬂ";
const std::string Eune = Base +
                         "ªµºÀÁÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿĂăĄąĆćĘęıŁłŃńŐőŒœŚśŞşŠšŢţŰűŸŹźŻżŽžƒȘșȚțˆˇˉΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩάέήίαβγδεζηθικλμνξοπρςστυφχψωόύώﬁﬂ";
const std::string Portuguese = Base + "ÀÁÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú";
const std::string Russia = Base + "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
// Written out in full instead of appended to Base, because Ñ and ñ stand in alphabetical place
// between the other letters.
const std::string Latam = "0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜabcdefghijklmnñopqrstuvwxyzáéíóúü";
// The character getters return references, so the answer for "no set" needs an object that
// outlives the call.
const std::string Empty;

std::string JapaneseExclude() {
    std::string set;
    // Walks the printable ASCII characters after the space, codes 33 to 126. Of those 94, the 62
    // digits and letters are dropped, which leaves 32 punctuation marks and symbols.
    for (char c = '!'; c <= '~'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) set.push_back(c);
    }
    return set;
}

}  // namespace

void LocalizationUtil::ChangeLabelFont(Platform::UI::Label* label, LocalizationLabelType labelType) {
    if (label == nullptr) return;
    // Uses find rather than operator[], which would insert an empty font name for a role the
    // language does not configure.
    const auto it = Fonts.find(static_cast<int>(labelType));
    if (it != Fonts.end()) label->Font = it->second;
}

void LocalizationUtil::ChangeLabelGroupFont(LabelGroup* labelGroup, LocalizationLabelType labelType) {
    if (labelGroup == nullptr) return;
    for (auto& label : labelGroup->Labels) ChangeLabelFont(label.Get(), labelType);
}

// Unlike GetLocalizedText, a missing key gives null and not the default text, which lets the
// SetLabelText methods leave a label untouched. The result points into the table and is not a
// copy.
const std::string* LocalizationUtil::LabelTextOf(const std::string& key, LocalizationManagerType type) {
    if (type != LocalizationManagerType::Main && type != LocalizationManagerType::Shop) return nullptr;
    const std::string wanted = key == "GenericDefault" ? std::string("GenericDefaultText") : key;
    // With an event table that holds only key A, a shop lookup of A is answered here, while key B
    // falls through to the main table.
    if (type == LocalizationManagerType::Shop && Shop) {
        if (auto it = Shop->Data.find(wanted); it != Shop->Data.end()) return &it->second;
    }
    if (!Main) return nullptr;
    auto it = Main->Data.find(wanted);
    return it == Main->Data.end() ? nullptr : &it->second;
}

void LocalizationUtil::SetLabelText(Platform::UI::Label* label, const std::string& key, LocalizationLabelType labelType,
                                    LocalizationManagerType type, const std::string& format) {
    const std::string* text = LabelTextOf(key, type);
    if (label == nullptr || text == nullptr) return;
    // Reached only for a key that has a text, so a missing key leaves the label unchanged even
    // while keys are shown. The font is not switched in this mode.
    if (ShowLocalizationKey) {
        label->SetText(key);
        return;
    }
    ChangeLabelFont(label, labelType);
    // Here the key's text is the argument and the caller supplies the format.
    // SetLabelTextWithParams works the other way round: the text is the format and the caller
    // supplies the arguments.
    label->SetText(Util::TextFormat::Format(format, {*text}));
}

void LocalizationUtil::SetLabelText(LabelGroup* labelGroup, const std::string& key, LocalizationLabelType labelType,
                                    LocalizationManagerType type) {
    const std::string* text = LabelTextOf(key, type);
    if (labelGroup == nullptr || text == nullptr) return;
    labelGroup->SetText(*text);
    ChangeLabelGroupFont(labelGroup, labelType);
}

void LocalizationUtil::SetLabelTextWithParams(Platform::UI::Label* label, const std::string& key, LocalizationLabelType labelType,
                                              LocalizationManagerType type, const std::vector<std::string>& paramsStrings) {
    const std::string* text = LabelTextOf(key, type);
    if (label == nullptr || text == nullptr) return;
    // These views borrow from paramsStrings, which stays alive for the whole Format call.
    const std::vector<std::string_view> args(paramsStrings.begin(), paramsStrings.end());
    label->SetText(Util::TextFormat::Format(*text, args));
    ChangeLabelFont(label, labelType);
}

void LocalizationUtil::Release() {
    Main.reset();
    Shop.reset();
    // Raising the number makes a shop load still under way drop its result, so it cannot fill Shop
    // again after the release.
    ++loadGeneration;
    playerListener.Stop();
    awaitingPlayer = false;
    mainLoaded = false;
    shopLoaded = false;
    Fonts.clear();
    ShowLocalizationKey = false;
    // Drops every subscriber at once, so components that should still follow the language have to
    // register again. The stored preference, DeviceLanguage and EventShopTable are not touched.
    OnManagerLoaded.Clear();
    OnLanguageChanged.Clear();
    CurrentLanguage = DefaultLanguage;
}

// Still false inside an OnManagerLoaded handler for the table being announced, since the flag is
// set after the call.
bool LocalizationUtil::IsManagerLoaded(LocalizationManagerType type) {
    switch (type) {
        case LocalizationManagerType::Main: return mainLoaded;
        case LocalizationManagerType::Shop: return shopLoaded;
    }
    return false;
}

SystemLanguage LocalizationUtil::GetSavedLanguage() {
    // Falls back to the device's language when nothing is stored, so the result alone does not
    // tell whether a choice was ever saved; HasSavedLanguage does.
    return static_cast<SystemLanguage>(Platform::PlayerPrefs::GetInt(PreferenceKey, static_cast<int>(DeviceLanguage)));
}

bool LocalizationUtil::HasSavedLanguage() { return Platform::PlayerPrefs::HasKey(PreferenceKey); }

bool LocalizationUtil::IsLanguageAvailable(SystemLanguage language) {
    const auto config = Util::Alias::Get<Configuration::LocalizationConfigurationAsset>();
    // Without a configuration only English counts as offered, so Setup replaces any other saved
    // language with it.
    if (!config) return language == DefaultLanguage;
    const auto& offered = config->AvailableLanguages;
    return std::find(offered.begin(), offered.end(), static_cast<int>(language)) != offered.end();
}

void LocalizationUtil::SaveLanguage(SystemLanguage language) {
    CurrentLanguage = language;
    // The preference stores the enum's number while the player model stores its name. Renumbering
    // the enum would change the meaning of preferences already stored.
    Platform::PlayerPrefs::SetInt(PreferenceKey, static_cast<int>(language));
    if (Players::Player* player = LoadedPlayer()) player->Language = ToString(language);
}

void LocalizationUtil::SaveLanguageOnPlayer(SystemLanguage language) {
    const Players::Player* player = LoadedPlayer();
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) return;
    service->UpdateLanguage(player->Id, ToString(language), nullptr);
}

// With English saved and an account in German, an offered German becomes the saved language and
// nothing is sent. If German is not offered, English is saved again, which also rewrites the
// player model, and is then sent to the server.
void LocalizationUtil::HandlePlayerLanguage() {
    if (!HasSavedLanguage()) SaveLanguage(DefaultLanguage);
    const Players::Player* player = LoadedPlayer();
    if (player == nullptr) return;
    // An account language this client does not know is treated as one it does not offer.
    const SystemLanguage account = ParseSystemLanguage(player->Language).value_or(SystemLanguage::Unknown);
    CurrentLanguage = account;
    if (account == GetSavedLanguage()) return;
    if (IsLanguageAvailable(account)) {
        SaveLanguage(account);
        return;
    }
    SaveLanguage(DefaultLanguage);
    SaveLanguageOnPlayer(DefaultLanguage);
}

void LocalizationUtil::ListenForPlayer(Players::PlayerHandler& handler) {
    // Setup sets awaitingPlayer before it calls this; otherwise the call would return here and no
    // one would listen.
    if (!awaitingPlayer) return;
    // Letting go of the previous handler first keeps the listener on one handler at a time, and a
    // repeated call with the same handler does not register it twice.
    playerListener.Stop();
    playerListener.Handler = Platform::ObjectRef<Players::PlayerHandler>(&handler);
    handler.OnPlayerLoaded.Register(&playerListener);
}

std::string LocalizationUtil::GetBundleName(SystemLanguage language) {
    std::string name = ToString(language);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "localization/" + name;
}

bool LocalizationUtil::ParseText(std::string_view json, std::unordered_map<std::string, std::string>& out,
                                 std::string* error) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
    // reported through error.
    auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "the text table is not a JSON object";
        return false;
    }
    // Filled separately and moved to out only at the end: one value that is not a string fails the
    // whole text and leaves out unchanged.
    std::unordered_map<std::string, std::string> table;
    table.reserve(doc.size());
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            if (error) *error = "the text of '" + key + "' is not a text";
            return false;
        }
        table.emplace(key, value.get<std::string>());
    }
    out = std::move(table);
    return true;
}

bool LocalizationUtil::SetDataFromCompressed(LocalizationManager& table, const std::string& compressed,
                                             std::string* error) {
    Platform::GzipResult plain = Platform::Gzip::Inflate(compressed);
    if (!plain) {
        if (error) *error = "the text table cannot be decompressed: " + plain.Error;
        return false;
    }
    std::unordered_map<std::string, std::string> data;
    if (!ParseText(plain.Data, data, error)) return false;
    // Replaced whole in one step: a lookup never sees a half-filled table.
    table.Data = std::move(data);
    return true;
}

void LocalizationUtil::Setup(std::function<void()> action) {
    mainLoaded = false;
    // An empty table stands in until the load ends, so lookups find no text rather than one from
    // an earlier language.
    Main = std::make_shared<LocalizationManager>();
    if (LoadedPlayer() == nullptr) {
        SystemLanguage language = GetSavedLanguage();
        if (!IsLanguageAvailable(language)) language = DefaultLanguage;
        SaveLanguage(language);
        awaitingPlayer = true;
        if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) ListenForPlayer(*handler);
    } else {
        HandlePlayerLanguage();
    }
    // The load starts at once even while a player is awaited, so screens have texts early. The
    // listener loads again when the player arrives, without running action a second time.
    UpdateManagersData(std::move(action));
}

void LocalizationUtil::UpdateManagersData(std::function<void()> action) {
    mainLoaded = false;
    shopLoaded = false;
    ++loadGeneration;
    const SystemLanguage language = GetSavedLanguage();
    const std::string bundleName = GetBundleName(language);
    // The callback captures its values by copy because it may run after this function has
    // returned. The captured language also picks the fonts, so they match the bundle that was
    // requested even if the saved language has changed meanwhile.
    Assets::CVAssetManager::LoadAssetBundle(bundleName, [action, language, bundleName](Assets::LoadedBundle bundle) {
        auto text = bundle->ReadBytes(MainDataAssetName);
        std::string error;
        auto table = std::make_shared<LocalizationManager>();
        if (!text) {
            error = text.Error;
        } else if (!SetDataFromCompressed(*table, *text.Asset, &error)) {
            error = "Bundle '" + bundleName + "', asset 'Main': " + error;
        }
        // On failure Main and Fonts keep their contents, no shop load starts and action does not
        // run.
        if (!error.empty()) {
            Assets::CVAssetManager::ShowErrorPopup(error, "ErrorLoadingAssetBundle");
            return;
        }
        std::unordered_map<int, std::string> fonts;
        if (const auto config = Util::Alias::Get<Configuration::LocalizationConfigurationAsset>()) {
            for (const auto& labelConfig : config->LabelConfig) {
                // Entries of other languages are skipped. If two entries name the same role for
                // this language, the later one wins.
                if (labelConfig.Language != static_cast<int>(language)) continue;
                for (const auto& label : labelConfig.Labels) fonts[label.LabelType] = label.FontName;
            }
        }
        SetLoadedTable(table, std::move(fonts));
        LoadShopTable(language);
        // Runs after SetLoadedTable, so mainLoaded is already true: when action raises
        // OnLanguageChanged, a LanguageFollower refreshes immediately instead of waiting. The shop
        // table may still be on its way.
        if (action) action();
    });
}

void LocalizationUtil::LoadShopTable(SystemLanguage language) {
    const unsigned generation = loadGeneration;
    auto done = [generation](std::shared_ptr<LocalizationManager> table) {
        // If this load took number 3 and a newer one has raised the counter to 4, the late result
        // is dropped without replacing Shop or telling subscribers.
        if (generation != loadGeneration) return;
        Shop = std::move(table);
        OnManagerLoaded.Call(LocalizationManagerType::Shop);
        shopLoaded = true;
    };
    // A loader that returns true must call back, now or later, for the shop kind to count as
    // loaded. When it is unset or returns false, done runs below with no table.
    const bool eventRuns = EventShopTable && EventShopTable(language, [done, language](std::optional<std::string> compressed) {
        auto table = std::make_shared<LocalizationManager>();
        std::string error = compressed ? std::string() : std::string("the event's shop table could not be read");
        if (compressed && !SetDataFromCompressed(*table, *compressed, &error)) table.reset();
        if (!error.empty()) {
            // The shop's texts stay readable: the main table answers them.
            Platform::Debug::LogError("The dynamic shop event's shop table of " + ToString(language) + ": " + error);
            table.reset();
        }
        done(std::move(table));
    });
    if (!eventRuns) done(nullptr);
}

void LocalizationUtil::SetLoadedTable(std::shared_ptr<LocalizationManager> table,
                                      std::unordered_map<int, std::string> fonts) {
    // Fonts and Main are both replaced before OnManagerLoaded is raised, since subscribers restyle
    // and reread texts during that call. The table must not be null: read dereferences it.
    Fonts = std::move(fonts);
    Main = std::move(table);
    auto read = [](const char* key) {
        auto it = Main->Data.find(key);
        return it == Main->Data.end() ? std::string() : it->second;
    };
    FormatItemCoreNameKey = read("FormatIemCoreNameKey");
    FormatItemAlloyNameKey = read("FormatIemAlloyNameKey");
    // The lookups by reference read their keys in room taken now, before any level plays.
    FindMainTextKey();
    // Each load brings a new table object, so the registry entry has to be set again or its
    // readers would stay on the previous table.
    CacheMainTable();
    // Subscribers hear of the table before it counts as loaded.
    OnManagerLoaded.Call(LocalizationManagerType::Main);
    mainLoaded = true;
}

void LocalizationUtil::ChangeLanguageOnPreLoadScene(SystemLanguage language) { Change(language, ChangeSave::Never); }

void LocalizationUtil::ChangeLanguage(SystemLanguage language) { Change(language, ChangeSave::UnlessHome); }

void LocalizationUtil::ChangeLocalLanguageForTest(SystemLanguage language) { Change(language, ChangeSave::Always); }

void LocalizationUtil::Change(SystemLanguage language, ChangeSave save) {
    // The second test matters on first use: if the device is in French and nothing is stored,
    // GetSavedLanguage already says French, yet choosing French still has to be saved.
    if (language == GetSavedLanguage() && HasSavedLanguage()) return;
    // Saved before the reload below, which takes its language from the preference.
    SaveLanguage(language);
    bool toServer = save == ChangeSave::Always;
    if (save == ChangeSave::UnlessHome) {
        const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        const UI::CVUISceneState* scene = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        // With no state machine or no current state the interface does not count as being at home,
        // so the choice goes to the server.
        toServer = scene == nullptr || scene->State != UI::CVUIPanelType::HomeSceneState;
    }
    if (toServer) SaveLanguageOnPlayer(language);
    UpdateManagersData([] { OnLanguageChanged.Call(); });
}

std::string LocalizationUtil::GetTextFormated(std::string_view key, const std::vector<std::string>& parameters) {
    const std::vector<std::string_view> args(parameters.begin(), parameters.end());
    // A key missing from the table has its default text used as the format; without a default, the
    // format is empty.
    return Util::TextFormat::Format(GetLocalizedText(key), args);
}

const std::string* LocalizationUtil::FindMainText(std::string_view key) {
    const LocalizationManager* table = GetManagerByType(LocalizationManagerType::Main);
    if (table == nullptr) return nullptr;
    // One buffer serves every call and is overwritten each time. The returned pointer refers to
    // the table's text and not to this buffer, so a following lookup does not disturb it.
    std::string& wanted = FindMainTextKey();
    // As GetLocalizedText reads the main table: the default key's text, then the default text.
    wanted.assign(key == "GenericDefault" ? std::string_view("GenericDefaultText") : key);
    auto it = table->Data.find(wanted);
    if (it == table->Data.end()) {
        wanted.assign("GenericDefaultText");
        it = table->Data.find(wanted);
    }
    // An empty text is reported as null, so a caller needs one test for both "missing" and
    // "nothing to show".
    if (it == table->Data.end() || it->second.empty()) return nullptr;
    return &it->second;
}

std::string LocalizationUtil::MainTableText(std::string_view key) {
    // An empty key gives an empty text without a warning, so a screen with no key set does not
    // fill the log.
    if (key.empty()) return {};
    if (Main) {
        if (auto it = Main->Data.find(std::string(key)); it != Main->Data.end()) return it->second;
    }
    Platform::Debug::LogWarning("Localization key not found in the main table: " + std::string(key));
    return std::string(key);
}

bool LocalizationUtil::LocalizationKeyExistOnDictionay(std::string_view key) {
    // Looks for the exact key, without the "GenericDefault" substitution the text lookups make.
    // Each miss is logged as an error, so this is no silent probe.
    if (Main && Main->Data.count(std::string(key)) != 0) return true;
    Platform::Debug::LogError("Localization key not found: " + std::string(key));
    return false;
}

const std::string& LocalizationUtil::GetIncludeCharactersByLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
        case SystemLanguage::French:
        case SystemLanguage::German:
        case SystemLanguage::Italian: return Euw;
        case SystemLanguage::Polish: return Eune;
        case SystemLanguage::Portuguese: return Portuguese;
        case SystemLanguage::Russian: return Russia;
        case SystemLanguage::Spanish: return Latam;
        // Japanese is the one language described by what to leave out, through
        // GetExcludeCharactersByLanguage, rather than by a list to include.
        case SystemLanguage::Japanese: return Empty;
        // Values without a case, SystemLanguage::Unknown among them, get the plain digits and
        // Latin letters.
        default: return Base;
    }
}

const std::string& LocalizationUtil::GetExcludeCharactersByLanguage(SystemLanguage language) {
    // Built on the first call and kept, which makes it valid to return by reference.
    static const std::string japanese = JapaneseExclude();
    return language == SystemLanguage::Japanese ? japanese : Empty;
}

}  // namespace Corvane::Localization
