/*
 * Draws and runs an on-screen test panel for administrators. LateUpdate calls OnGUI, which checks
 * the player, passes taps on a hidden button to ActiveTutorialHack and, once the panel is open,
 * turns button presses into calls of the action methods. FixedUpdate forgets the taps when their
 * window runs out. The actions send requests through PlayerService, change the local player record
 * or write a local preference. Two flags, requestedStarted and isUpgradeBoxCreated, hold back a
 * second request of their kind while one is under way. Start must run first: it hooks up
 * FixedUpdate and keeps a single overlay alive across scene loads.
 */
#include "tools/admin/TutorialTest.h"

#include <array>
#include <memory>
#include <utility>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "level/flow/HolderAssetRows.h"
#include "meta/events/ElementalWeekUtil.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/service/PlayerService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/FixedStep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildIndex.h"
#include "platform/engine/Time.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/SelectedSetDetails.h"
#include "player/model/Player.h"
#include "pvp/match/SZMathUtil.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "tools/DeveloperSwitch.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIStateMachine.h"
#include "units/boss/controllers/BossMigrationUtil.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Tools {

namespace {

using Gui = Platform::ImmediateGui;
using Assets::Scripts::Service::PlayerService;
using Network::Service::RequestCallback;

// Together the two rows cover the multiples of 5 from 5 to 120, and each entry becomes a button.
// The array size is written out, so removing a value without lowering the size leaves a zero at
// the end, which would show as Lv0.
constexpr std::array<int, 13> LevelsFirstRow{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
constexpr std::array<int, 11> LevelsSecondRow{15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115};

struct Language {
    const char* Label;
    Localization::SystemLanguage Value;
};
constexpr std::array<Language, 9> Languages{{
    {"Portuguese", Localization::SystemLanguage::Portuguese},
    {"English", Localization::SystemLanguage::English},
    {"Spanish", Localization::SystemLanguage::Spanish},
    {"Italian", Localization::SystemLanguage::Italian},
    {"French", Localization::SystemLanguage::French},
    {"Polish", Localization::SystemLanguage::Polish},
    {"German", Localization::SystemLanguage::German},
    {"Russian", Localization::SystemLanguage::Russian},
    {"Japanese", Localization::SystemLanguage::Japanese},
}};

// The position is the box id that is sent: ArcherHealth sends 0, TankHealth 2, RogueAttack 9.
// Reordering the names changes what the buttons ask for.
constexpr std::array<const char*, 10> UpgradeBoxes{"ArcherHealth", "ArcherAttack", "TankHealth",  "TankAttack", "HealerHealth",
                                                   "HealerAttack", "MageHealth",   "MageAttack",  "RogueHealth", "RogueAttack"};

// Every caller tests the result for null before using it, and a new one must do the same.
Players::Player* TutorialTestPlayer() { return Lair::LairPlayer::Get(); }

// A missing state machine, or one without a current state, counts as not being in boss selection,
// so the hidden button is not offered then.
bool InBossSelection() {
    const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return false;
    const UI::CVUISceneState* state = machine->CurrentState.Get();
    return state != nullptr && state->State == UI::CVUIPanelType::CharSceneState;
}

// Null stands both for no manager and for a manager with no script running; OnGUI then draws the
// normal panel.
Tutorials::InterfaceTutorialScript* RunningTutorial() {
    Tutorials::TutorialManager* manager = Tutorials::TutorialManager::Current;
    return manager != nullptr ? manager->CurrentTutorialScript() : nullptr;
}

}  // namespace

// At 1920 by 1080 the corner lies at about (44, 133): 1920 * 0.023 = 44.16, and 108 + 24.84 =
// 132.84. The extra tenth of the height keeps the panel clear of the hidden button. Width and
// height are those of the whole screen.
Platform::GuiRect TutorialTest::PanelRect(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    return {w * RATIO, static_cast<float>(screenHeight / 10) + h * RATIO, w, h};
}

// The integer division comes before the conversion, so the size is a whole number: a screen of
// 1366 by 768 gives 136 by 76. PanelRect starts from the same tenth of the height, so the two must
// change together.
Platform::GuiRect TutorialTest::HiddenButtonRect(int screenWidth, int screenHeight) {
    return {0.0f, 0.0f, static_cast<float>(screenWidth / 10), static_cast<float>(screenHeight / 10)};
}

int TutorialTest::FontSizeForHeight(int screenHeight) {
    return Platform::Mathf::RoundToInt(
        Multiplayer::SZMathUtil::ConvertRange(1080.0f, 360.0f, 30.0f, 10.0f, static_cast<float>(screenHeight)));
}

void TutorialTest::Start() {
    // A second copy removes itself and returns before it is made persistent or hooked into the
    // fixed step, so the first overlay keeps its state.
    if (TutorialTest* living = _living.Get(); living != nullptr && living != this) {
        Platform::Object::Destroy(GetGameObject());
        return;
    }
    _living = Platform::ObjectRef<TutorialTest>(this);
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    // FixedUpdate is not an override of the component's own methods: without this registration the
    // tap window would not count down.
    Platform::FixedStep::Add(this, [this](float seconds) { FixedUpdate(seconds); });
}

void TutorialTest::FixedUpdate(float seconds) {
    // The count is frozen while the panel is open, so it stays above 2 and a single tap on the
    // hidden button is enough to close the panel.
    if (_openPanel) return;
    if (_timeToResetclick > 0.0f) _timeToResetclick -= seconds;
    if (_timeToResetclick <= 0.0f) _clicks = 0;
}

// In a scene without a build index (one from content or a bundle), a player who is no
// administrator loses the overlay once the frame's updates are done.
void TutorialTest::LateUpdate() {
    OnGUI();
    const Players::Player* player = TutorialTestPlayer();
    // The record's own flag is read here and not IsAdministrator(), so a remembered flag does not
    // keep the overlay alive. Having no player at all also removes it.
    if (Platform::SceneBuildIndex::OfActiveScene() < 0 && (player == nullptr || !player->IsAdministrator)) {
        Platform::Object::Destroy(GetGameObject());
    }
}

// The flag is remembered for the player it was seen on; another account signed in on the same run
// is judged by its own record.
bool TutorialTest::IsAdministrator() {
    const Players::Player* player = TutorialTestPlayer();
    // Without a player the answer is no, but the remembered id is left alone, so the same player
    // is recognised again later.
    if (player == nullptr) return false;
    if (player->IsAdministrator) {
        _isAdministrator = true;
        _administratorId = player->Id;
        return true;
    }
    return _isAdministrator && player->Id == _administratorId;
}

// Each tap restarts the full window, so the five seconds run from the latest tap and not from the
// first. Taps one and two only count, the third opens the panel and the fourth closes it. The
// count is then still above 2, so another tap within the window opens it again; once the window
// has run out, three are needed.
void TutorialTest::ActiveTutorialHack() {
    ++_clicks;
    _timeToResetclick = TapWindowSeconds;
    if (_clicks > 2) _openPanel = !_openPanel;
}

void TutorialTest::OnGUI() {
    const int width = Platform::DeviceInfo::screenWidth();
    const int height = Platform::DeviceInfo::screenHeight();
    const Platform::GuiRect panel = PanelRect(width, height);
    const Platform::GuiRect hidden = HiddenButtonRect(width, height);
    // This test comes before any control is drawn, so other players get neither the hidden button
    // nor the panel.
    if (!IsAdministrator()) return;
    // Only the hidden button is tied to boss selection: a panel that is already open goes on being
    // drawn elsewhere.
    if (InBossSelection() && Gui::Button(hidden, "")) ActiveTutorialHack();
    if (!_openPanel) return;
    Gui::BeginGroup(panel);
    // A running tutorial takes over the whole group, with the step button as its only control. The
    // branch returns early, so it needs its own EndGroup to close the group begun above.
    if (Tutorials::InterfaceTutorialScript* script = RunningTutorial()) {
        if (Gui::Button("NexTutorialStep")) script->NextStep(0.2f);
        Gui::EndGroup();
        return;
    }
    // A control is drawn and read in the same call: Toggle takes the present value and returns the
    // new one, which must be stored or the click is lost.
    _openTutorialPanel = Gui::Toggle(_openTutorialPanel, "Show");
    if (_openTutorialPanel) {
        // Worked out again on each pass, so the text follows a change of the screen's height.
        Gui::ButtonFontSize = Gui::ToggleFontSize = FontSizeForHeight(height);

        Gui::BeginRow();
        _showLocalizationKeys = Gui::Toggle(_showLocalizationKeys, "ShowLocalizationKeys");
        // Toggle reports a value on every pass, so the last one is kept to spot a change. Without
        // the comparison OnLanguageChanged would be raised on each pass. Both flags start false,
        // so opening the panel raises nothing.
        if (_showLocalizationKeys != _lastLocalizationValue) {
            _lastLocalizationValue = _showLocalizationKeys;
            Localization::LocalizationUtil::ShowLocalizationKey = _showLocalizationKeys;
            Localization::LocalizationUtil::OnLanguageChanged.Call();
        }
        Gui::EndRow();

        Gui::BeginRow();
        // The crafting screens' own switch: while set, an administrator crafts without the fragments.
        auto& craftHack = Lair::Items::SelectedSetDetails::DisableFragmentToCraft;
        craftHack = Gui::Toggle(craftHack, "EnableCraftHack;");
        Gui::EndRow();

        Gui::BeginRow();
        _openBossLevelHack = Gui::Toggle(_openBossLevelHack, "LevelHack;");
        // SetBossLevel reads the chosen slot from the selection panel, so the level buttons are
        // drawn only while that panel exists.
        if (_openBossLevelHack && Lair::CharacterSelectionPanel::Instance() != nullptr) {
            Gui::BeginRow();
            for (const int level : LevelsFirstRow) {
                if (Gui::Button("Lv" + std::to_string(level))) SetBossLevel(level);
            }
            Gui::EndRow();
            Gui::BeginRow();
            for (const int level : LevelsSecondRow) {
                if (Gui::Button("Lv" + std::to_string(level))) SetBossLevel(level);
            }
            Gui::EndRow();
        }
        Gui::EndRow();

        Gui::BeginRow();
        _openProgressionHack = Gui::Toggle(_openProgressionHack, "PlayProgression;");
        // requestedStarted is set by SetBossLevel when it sends its request; the progression
        // buttons stay hidden while it is set.
        if (_openProgressionHack && !requestedStarted) {
            if (Gui::Button("Unlock All Playthrough Progression")) UnlockProgression();
            Gui::Button("Clear All Playthrough Progression");
        }
        Gui::EndRow();

        Gui::BeginColumn();
        _openElemental = Gui::Toggle(_openElemental, "RaidElementalWeakSelecion");
        if (_openElemental) {
            if (Gui::Button("NextGuildLevel")) SetGuildLevel(1);
            if (Gui::Button("PreviousGuildLevel")) SetGuildLevel(-1);
            const std::pair<const char*, POCO::EquipmentElement> elements[] = {
                {"Fire", POCO::EquipmentElement::Fire},
                {"Poison", POCO::EquipmentElement::Poison},
                {"Shadow", POCO::EquipmentElement::Shadow},
                {"Water", POCO::EquipmentElement::Water},
            };
            for (const auto& [label, element] : elements) {
                if (Gui::Button(label)) Events::ElementalWeekUtil::ChooseElementalWeek(element);
            }
        }
        Gui::EndColumn();

        Gui::BeginColumn();
        _openLanguageChange = Gui::Toggle(_openLanguageChange, "ChangeLanguage");
        if (_openLanguageChange) {
            for (const auto& language : Languages) {
                if (Gui::Button(language.Label)) Localization::LocalizationUtil::ChangeLanguage(language.Value);
            }
        }
        Gui::EndColumn();

        Gui::BeginColumn();
        _openUpgradeBoxAdd = Gui::Toggle(_openUpgradeBoxAdd, "AddUpgradeBox");
        if (_openUpgradeBoxAdd) {
            for (std::size_t id = 0; id < UpgradeBoxes.size(); ++id) {
                if (Gui::Button(UpgradeBoxes[id])) CreateNewUpgradeBox(static_cast<int>(id));
            }
        }
        Gui::EndColumn();
    }
    Gui::EndGroup();
}

// Sends the new level for the boss in the selected slot and changes the local boss only when the
// answer arrives. The developer switch is asked last, so its warning appears only for a press that
// would otherwise have gone out, and requestedStarted is set after it, so a refused press does not
// block the next one.
void TutorialTest::SetBossLevel(int level) {
    const Lair::CharacterSelectionPanel* selection = Lair::CharacterSelectionPanel::Instance();
    if (selection == nullptr || requestedStarted) return;
    Players::Player* player = TutorialTestPlayer();
    const int slot = selection->SelectedBossSlot;
    // A slot without a boss has nothing to raise.
    if (player == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= player->Bosses.size() ||
        !player->Bosses[static_cast<std::size_t>(slot)]) {
        Platform::Debug::LogWarning("The selected slot holds no boss: no level is set");
        return;
    }
    if (!DeveloperSwitch::Allows("set_boss_experience")) return;
    requestedStarted = true;
    // The answer comes later, when the player's list may no longer hold this boss. A weak pointer
    // neither keeps it alive nor dangles; locking it for the id just below is sound because the
    // slot was checked a moment ago.
    const std::weak_ptr<Players::Player::Boss> held = player->Bosses[static_cast<std::size_t>(slot)];
    PlayerService::Instance()->HackForIncreaseBossLevel(
        player->Id, held.lock()->Id, level, RequestCallback<>(this, [this, held, level] {
            // Cleared before the boss is looked up, so a boss that has gone in the meantime does
            // not leave further requests blocked.
            requestedStarted = false;
            const auto boss = held.lock();
            if (!boss) return;
            // The local boss is brought to the start of the new level by hand. Rank follows the
            // level alone: 60 gives 0, 65 gives 1.
            boss->SetExperienceLevel(level);
            boss->SetExperience(0);
            boss->Rank = level > 60 ? 1 : 0;
            // Skills gained at the former level are dropped first, so that the class's initial
            // skill, if there is one, is all that remains in the active lists. The passive list
            // stays empty.
            boss->EquippedActiveSkills.clear();
            boss->UnlockedActiveSkills.clear();
            boss->UnlockedPassiveSkills.clear();
            const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
            const auto bossClass = static_cast<Units::BossClass>(
                Gameplay::Unit::Bosses::BossMigrationUtil::GetClassFromUnitClass(static_cast<int>(boss->UnitType.Class)));
            // A class whose catalogue names no first skill gets none.
            if (const Units::ActiveSkillInfo* initial = skills ? skills->GetInitialSkill(bossClass) : nullptr) {
                boss->EquippedActiveSkills.push_back(initial);
                boss->UnlockedActiveSkills.push_back(initial);
            }
            Platform::Debug::Log("Boss level changed to: " + std::to_string(level));
        }),
        nullptr);
}

// Collects the id of every level in every location and sends them in one request, with a loading
// overlay shown meanwhile. A missing player or asset holder ends it before the developer switch is
// asked.
void TutorialTest::UnlockProgression() {
    Players::Player* player = TutorialTestPlayer();
    auto* holder = Util::Alias::Holder.Get();
    if (player == nullptr || holder == nullptr || !DeveloperSwitch::Allows("set_player_progression")) return;
    std::vector<std::int32_t> levels;
    if (const auto locations = holder->Get<Level::Slots::Locations>()) {
        for (const auto& location : *locations) {
            for (const auto& level : location.Levels) {
                levels.push_back(level.Id);
                // The local record takes the ids at once, without waiting for the answer.
                player->Progression.push_back(level.Id);
            }
        }
    }
    // Both callbacks below outlive this method, so the flag they share lives on the heap and is
    // owned by each of them.
    auto answered = std::make_shared<bool>(false);
    // An overlay gone before the answer never hears it: the loading overlay goes with it.
    const Platform::ObjectRef<TutorialTest> self(this);
    // The condition turns true once the answer has come or the overlay has been destroyed. The
    // object reference makes the second case testable, which a raw pointer would not.
    App::LoaderHandler::ShowWhile([answered, self] { return *answered || self.Get() == nullptr; });
    PlayerService::Instance()->SetPlayerProgression(player->Id, levels, RequestCallback<>(this, [answered] {
        *answered = true;
        Platform::Debug::Log("Successfully set player progression");
    }));
}

// Steps the stored level and wraps at both ends, over 0 to the number of guild raid levels
// inclusive. With 12 levels, a step up from 12 gives 13 and wraps to 0, and a step down from 0
// gives -1 and wraps to 12. Without a holder or its levels the count is 0, so the result is 0 as
// well. Only the local preference and the field change; nothing is sent.
void TutorialTest::SetGuildLevel(int delta) {
    int count = 0;
    if (auto* holder = Util::Alias::Holder.Get()) {
        if (const auto levels = holder->Get<Level::Slots::GuildRaidLevels>()) {
            for (const auto& location : *levels) count += static_cast<int>(location.Levels.size());
        }
    }
    const std::string key(Utils::LocalPrefsUtils::LAST_GUILD_RAID_LEVEL_KEY);
    int value = Platform::PlayerPrefs::GetInt(key) + delta;
    if (value > count) value = 0;
    if (value < 0) value = count;
    Platform::PlayerPrefs::SetInt(key, value);
    _currentGuildRaidLevel = value;
}

// isUpgradeBoxCreated reads as ready for another: it starts true, turns false when a request goes
// out and true again when the answer arrives. Presses in between are ignored.
void TutorialTest::CreateNewUpgradeBox(int boxId) {
    const Players::Player* player = TutorialTestPlayer();
    if (!isUpgradeBoxCreated || player == nullptr) return;
    isUpgradeBoxCreated = false;
    PlayerService::Instance()->MultiplayerUpgradeBox(
        player->Id, boxId,
        PlayerService::Answer<POCO::Multiplayer::UpgradeBox>(
            this, [this](const std::shared_ptr<POCO::Multiplayer::UpgradeBox>&) { isUpgradeBoxCreated = true; }),
        nullptr);
}

void TutorialTest::GetListOfBossForPvp() {
    if (!DeveloperSwitch::Allows("retrieve_bosses_for_pvp")) return;
    PlayerService::Instance()->RetrieveBossesForPvp(
        bossRequest, PlayerService::Answer<POCO::Boss::BossForHireList>(this, [](const std::shared_ptr<POCO::Boss::BossForHireList>& list) {
            // The list, its bosses and the first entry may each be absent, so they are tested in
            // that order before the name is read. A boss without a name is logged with an empty
            // one.
            if (!list || !list->Bosses || list->Bosses->empty() || !list->Bosses->front()) return;
            Platform::Debug::Log("BOSS Retrieved NAME: " + list->Bosses->front()->BossName.value_or(""));
        }),
        nullptr);
}

// Each label is paired with a pointer to a flag of the player, so one loop serves them all. A
// press marks that tutorial as unfinished in the local record; no request is sent from here.
void TutorialTest::ShowTutorialReset() {
    Players::Player* player = TutorialTestPlayer();
    if (player == nullptr) return;
    const std::pair<const char*, bool Players::Player::*> first[] = {
        {"Map Tutorial", &Players::Player::FinishedWorldMapTutorial},
        {"FirstBossCreation", &Players::Player::FinishedBossCreationTutorial},
        {"Class Skill", &Players::Player::FinishedClassSkillTutorial},
        {"Class Inventory", &Players::Player::FinishedInventoryTutorial},
        {"Craft", &Players::Player::FinishedCraftingTutorial},
        {"Raid", &Players::Player::FinishedRaidTutorial},
        {"Daily/Quest Reward", &Players::Player::FinishedQuestsTutorial},
    };
    const std::pair<const char*, bool Players::Player::*> second[] = {
        {"BossForHire", &Players::Player::FinishedBossForHireTutorial},
        {"Guild", &Players::Player::FinishedGuildTutorial},
        {"GuildRaid", &Players::Player::FinishedGuildRaidTutorial},
        {"Playthrough", &Players::Player::FinishedPlaythroughTutorial},
        {"ItemSkin", &Players::Player::FinishedItemSkinsTutorial},
        {"OptinalObjctive", &Players::Player::FinishedOptionalObjectivesTutorial},
        {"Shop", &Players::Player::FinishedShopTutorial},
    };
    // The braces need both pointers to have the same type, and the array length is part of it: the
    // two tables must keep equal lengths, or this line does not compile.
    for (const auto* column : {&first, &second}) {
        Gui::BeginColumn();
        for (const auto& [label, flag] : *column) {
            if (Gui::Button(label)) player->*flag = false;
        }
        Gui::EndColumn();
    }
}

}  // namespace Corvane::Tools
