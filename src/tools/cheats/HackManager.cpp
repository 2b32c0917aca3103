/*
 * Turns key presses (`Update`) and overlay buttons (`OnGUI`) into cheats, many of them reachable
 * both ways, and does neither while the developer switch is off. The unit cheats walk a copy of
 * the unit register and write the health attribute directly. The player cheats change the client's
 * player object, and some also send a request to the player service, whose answer is only logged.
 * Most actions are static and keep no state; the fields hold what the overlay shows, the typed
 * experience and the offline switch.
 */
#include "tools/cheats/HackManager.h"

#include <charconv>
#include <memory>
#include <vector>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/CVRandom.h"
#include "items/ItemCollectionAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "items/minerals/Alloy.h"
#include "items/minerals/CraftingUtil.h"
#include "items/minerals/MineralAsset.h"
#include "level/flow/HolderAssetRows.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/input/Keyboard.h"
#include "platform/log/LogSink.h"
#include "player/model/Player.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "screens/lair/LairPlayer.h"
#include "tools/DeveloperSwitch.h"
#include "tools/cheats/LeagueWinTask.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Tools {

namespace {

using Gui = Platform::ImmediateGui;
using Key = Platform::KeyCode;
using Platform::Keyboard;
using Assets::Scripts::Service::PlayerService;
using Network::Service::RequestCallback;
namespace Unit = Gameplay::Unit;

bool Shift() { return Keyboard::GetKey(Key::LeftShift) || Keyboard::GetKey(Key::RightShift); }
bool Ctrl() { return Keyboard::GetKey(Key::LeftControl) || Keyboard::GetKey(Key::RightControl); }

// Searched for again on each call and null when the scene has no game manager, so callers test the
// result.
App::GameManager* Game() { return Platform::Object::FindObjectOfType<App::GameManager>(); }

// A missing game manager counts as not playing, which turns off the level shortcuts in `Update`
// and leaves those meant for outside a level.
bool Playing() {
    const App::GameManager* game = Game();
    return game != nullptr && game->State == App::GameState::Playing;
}

// The registered units, taken before any is touched: a unit killed here unregisters itself, which
// would change the register under the walk.
std::vector<Unit::Components::IUnitComponent*> RegisteredUnits() {
    std::vector<Unit::Components::IUnitComponent*> units;
    // Without a register that is set up the list stays empty, so the unit cheats loop over nothing
    // and need no check of their own.
    if (!Unit::UnitRegister::IsSetup()) return units;
    Unit::UnitRegister::Entities().ExecuteOnAll([&units](Unit::Components::IUnitComponent* unit) {
        if (unit != nullptr) units.push_back(unit);
    });
    return units;
}

// With `relative` the value is added to the current health, otherwise it replaces it: -10 relative
// takes 10 off, while -1 absolute asks for -1 whatever the unit had. A unit without an entity or
// an attribute component is passed over.
void SetHealth(Unit::Components::IUnitComponent& unit, float value, bool relative) {
    Unit::IEntity* entity = unit.Entity();
    if (entity == nullptr) return;
    Unit::Components::AttributeComponent* attributes = Unit::EntityUtil::GetAttribute(*entity);
    if (attributes == nullptr) return;
    if (relative) {
        Unit::AttributeUtil::AddAttributeCurrentValue(*attributes, Units::AttributeType::Health, value);
    } else {
        Unit::AttributeUtil::SetAttributeCurrentValue(*attributes, Units::AttributeType::Health, value);
    }
}

// Measured against the fixed player team. The ally cheats use the negation, so any unit that
// `TeamUtil` does not call an enemy, not just a declared ally, falls to them.
bool IsEnemyOfPlayer(const Unit::Components::IUnitComponent& unit) {
    return Unit::TeamUtil::IsEnemy(Unit::Teams::PlayerTeam, unit.GetTeam());
}

Players::Player* ClientPlayer() { return Lair::LairPlayer::Get(); }

}  // namespace

void HackManager::Awake() {
    Platform::Object::Destroy(GetGameObject());
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    // Copied so that the first draw of the overlay finds switch and service in agreement. Starting
    // from false with the mock on, `OnGUI` would see a difference and turn the mock off without a
    // click.
    _playOffline = PlayerService::Instance()->Mock();
}

void HackManager::KillAllBossEnemies() {
    for (auto* unit : RegisteredUnits()) {
        Unit::IEntity* entity = unit->Entity();
        // The entity is tested first because the flag is read from it. Enemies not flagged as able
        // to take damage keep their health.
        if (entity == nullptr || !IsEnemyOfPlayer(*unit) || !entity->HasFlag(Unit::EntityContraint::CanTakeDamage)) continue;
        SetHealth(*unit, -1.0f, false);
    }
}

void HackManager::KillAllBossAliies() {
    for (auto* unit : RegisteredUnits()) {
        // Unlike the enemy version this does not ask for the `CanTakeDamage` flag, so units that
        // lack it are hit too.
        if (!IsEnemyOfPlayer(*unit)) SetHealth(*unit, -1.0f, false);
    }
}

void HackManager::KillAllBosses() {
    // No level, no boss: nothing to kill.
    const auto* source = Unit::Controllers::IPlayerControlledBossSource::Current.Get();
    // One unit at most is reached, the boss under the player's control, and it is found through
    // the current boss source rather than the unit register.
    Unit::Components::IUnitComponent* boss = source != nullptr ? source->PlayerControlledBossUnit() : nullptr;
    if (boss != nullptr) SetHealth(*boss, -1.0f, false);
}

void HackManager::DamageBossAllies() {
    for (auto* unit : RegisteredUnits()) {
        // Relative, so each use takes another 10 from what is left instead of setting a fixed
        // health.
        if (!IsEnemyOfPlayer(*unit)) SetHealth(*unit, -10.0f, true);
    }
}

void HackManager::Revive() {
    if (App::GameManager* game = Game()) game->Revive();
}

void HackManager::PauseAI() {
    const App::GameManager* game = Game();
    // -1 stands for a scene without a game manager and appears in the log only.
    const int state = game != nullptr ? static_cast<int>(game->State) : -1;
    Platform::Debug::Log("Swith gamestate to " + std::to_string(state));
}

void HackManager::ToggleSlowmotion() {
    // Any scale below 1 goes back to 1, and anything else drops to 0.2. So 1 becomes 0.2 and then
    // 1 again, and a time frozen at 0 is set running at 1.
    Platform::Time::timeScale = Platform::Time::timeScale < 1.0f ? 1.0f : 0.2f;
    Platform::Debug::Log("TimeScale set to " + std::to_string(Platform::Time::timeScale));
}

void HackManager::RaidCurrentLevel() { Platform::Debug::Log("Hacked Raid Level is not working"); }

// The answers only log, reaching nothing of the manager: they are heard after its first frame too,
// when its object is gone.
void HackManager::ErasePlayerData() {
    if (!DeveloperSwitch::Allows("ErasePlayerData")) return;
    // A fresh record with just the device's id filled in: all its other fields go to the service
    // at their defaults. The client's own player object is not touched here.
    auto erased = std::make_shared<POCO::PlayerModel>();
    erased->UniqueDeviceId = Platform::DeviceInfo::deviceUniqueIdentifier();
    PlayerService::Instance()->SavePlayer(erased, RequestCallback<>([] {
        Platform::Debug::Log("Successfully erased player data");
    }));
}

void HackManager::AddItem() {
    Players::Player* player = ClientPlayer();
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    // An empty catalogue has nothing to give.
    if (player == nullptr || !catalogue || catalogue->EquipmentList.empty()) return;
    auto& random = Gameplay::Wrappers::CVRandom::GlobalRandom();
    // Indexing with the draw relies on `Next` leaving out its bound: with 3 definitions it must
    // give 0 to 2. The early return above keeps the bound from being 0.
    const auto& definition = catalogue->EquipmentList[static_cast<std::size_t>(
        random.Next(static_cast<std::int32_t>(catalogue->EquipmentList.size())))];
    std::vector<int> minerals;
    for (int slot = 0; slot < definition.MineralSlots; ++slot) {
        // With three slots, slots 0 and 1 keep whatever their tier draw gives, and only slot 2 can
        // enter the redraw loop. A definition without slots skips all this and gets an alloy made
        // from an empty list.
        const Minerals::MineralAsset* mineral = Units::Items::CraftingUtil::RandomMineralByTier(definition.Tier);
        // The last slot is drawn again while it is an enhancer, a bounded number of times: a catalogue
        // of enhancers only would draw for ever.
        for (int redraw = 0; slot == definition.MineralSlots - 1 && mineral != nullptr &&
                             mineral->Type == Minerals::MineralType::Enhancer && redraw < 100;
             ++redraw) {
            // The redraw passes no tier, so the last mineral need not come from the item's tier. A
            // null result ends the loop, and an enhancer still drawn at the hundredth try is kept.
            mineral = Units::Items::CraftingUtil::RandomMineral();
        }
        // A tier without minerals leaves the slot empty.
        if (mineral != nullptr) minerals.push_back(mineral->Id);
    }
    // By the same excluded bound this gives an upgrade from 0 to 8.
    const int upgrade = random.Next(9);
    player->Inventory.CreateItem(&definition, 0, Units::Items::Alloy::AlloyFromIdList(&minerals), upgrade, -1, true, true);
}

void HackManager::ClearAllBosses() {
    Players::Player* player = ClientPlayer();
    if (player == nullptr || !DeveloperSwitch::Allows("clear_all_bosses")) return;
    // The client's list is emptied at once, without waiting for the server. The answer only logs,
    // so a request that fails does not bring the bosses back here.
    player->Bosses.clear();
    PlayerService::Instance()->ClearAllBosses(player->Id, RequestCallback<>([] {
        Platform::Debug::Log("Successfully cleared all bosses");
    }));
}

void HackManager::UnlockProgression() {
    Players::Player* player = ClientPlayer();
    auto* holder = Util::Alias::Holder.Get();
    if (player == nullptr || holder == nullptr) return;
    if (const auto locations = holder->Get<Level::Slots::Locations>()) {
        for (const auto& location : *locations) {
            // Ids are appended without looking at those already present, so a second use lists
            // them again. No request is sent: the change is to the client's player alone.
            for (const auto& level : location.Levels) player->Progression.push_back(level.Id);
        }
    }
}

void HackManager::ClearProgression() {
    Players::Player* player = ClientPlayer();
    if (player == nullptr) return;
    // Client first, then server, as in `ClearAllBosses`; the player's id is all that the request
    // needs.
    player->Progression.clear();
    PlayerService::Instance()->ClearPlayerProgression(player->Id, RequestCallback<>([] {
        Platform::Debug::Log("Successfully cleared player progression");
    }));
}

void HackManager::SetBossExperience(int experience) {
    Players::Player* player = ClientPlayer();
    // The change applies to the selected boss. Without a player or a current boss the method
    // returns before the switch is asked or a request made.
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr || !DeveloperSwitch::Allows("set_boss_experience")) return;
    boss->SetExperience(experience);
    PlayerService::Instance()->SetBossExperience(player->Id, boss->Id, experience, RequestCallback<>([] {
        Platform::Debug::Log("Successfully set boss experience");
    }));
}

void HackManager::RaiseBossToCap() {
    Players::Player* player = ClientPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return;
    // Level and experience are set separately: the level takes what `ValuesUtil` gives for the
    // rank's cap, then the experience is put to 0.
    boss->SetExperienceLevel(Units::Items::ValuesUtil::GetExperienceLevel(boss->LevelCapOfRank()));
    boss->SetExperience(0);
}

void HackManager::LogInterfaceStates() {
    // The machine, its scene state, the root state and the current state can each be missing on
    // their own, so each is tested separately and logged as "none" when null.
    const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    const UI::CVUISceneState* scene = machine != nullptr ? machine->CurrentState.Get() : nullptr;
    const UI::CVUIState* root = UI::CVUIStateMachine::CurrentSceneState();
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    Platform::Debug::Log("state: " + (scene != nullptr ? UI::ToString(scene->State) : std::string("none")) +
                         ", scene state: " + (root != nullptr ? UI::ToString(root->Type) : std::string("none")) +
                         ", upper state: " + (scene != nullptr ? UI::ToString(scene->UpperState) : std::string("none")));
    Platform::Debug::Log(current != nullptr ? UI::ToString(current->Type) : std::string("none"));
}

void HackManager::Update() {
    if (!DeveloperSwitch::On()) return;
    // Shift is excluded, so Shift+H leaves the overlay as it is. Acting on release flips it once
    // per press, however long the key is held.
    if (!Shift() && Keyboard::GetKeyUp(Key::H)) _visible = !_visible;
    if (Playing()) {
        if (Ctrl() && Keyboard::GetKeyDown(Key::M)) {
            // The popup's answer is ignored: the callback takes both arguments and does nothing
            // with them.
            if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->OpenDedidezuvuzUpPopup([](bool, auto*) {});
        }
        if (Shift()) {
            // Nested under Shift so that the plain K below is an `else`: Shift+K, which is aimed
            // at allies, must not kill the enemies as well.
            if (Ctrl() && Keyboard::GetKeyUp(Key::F)) DamageBossAllies();
        } else if (Keyboard::GetKeyUp(Key::K)) {
            KillAllBossEnemies();
        }
        if (Shift()) {
            if (Keyboard::GetKeyUp(Key::L) && Multiplayer::MultiplayerGameplayManager::CurrentGameType == Multiplayer::GameType::TOURNAMENT) {
                LeagueWinTask::Start();
            }
            // Tested as held, not released, so it runs again in each frame while the keys are
            // down. Repeating is harmless to the result, since the health is set to a fixed value
            // rather than lowered.
            if (Keyboard::GetKey(Key::K)) KillAllBossAliies();
            // Ctrl+Shift+K passes both tests: the allies are handled first, then the controlled
            // boss.
            if (Ctrl() && Keyboard::GetKey(Key::K)) KillAllBosses();
        }
        if (Keyboard::GetKeyUp(Key::R)) Revive();
        if (Shift() && Keyboard::GetKeyUp(Key::P)) PauseAI();
        if (Keyboard::GetKeyUp(Key::T)) ToggleSlowmotion();
        // This test ignores Shift, so releasing Shift+L logs here too, besides starting the
        // championship win in a tournament.
        if (Keyboard::GetKeyUp(Key::L)) Platform::Debug::Log("DOUBLE LOOT");
        // Logs in each frame while F is held, whichever modifiers are down, so it also writes
        // during Ctrl+Shift+F.
        if (Keyboard::GetKey(Key::F)) LogInterfaceStates();
    }
    // Outside the playing block on purpose of scope: M works in a level or out of one. Ctrl+M in a
    // level therefore both opens the popup and raises the boss.
    if (Keyboard::GetKeyDown(Key::M)) RaiseBossToCap();
    if (!Playing() && Keyboard::GetKeyUp(Key::A)) RaidCurrentLevel();
}

// Drawn anew on each call: a toggle takes the current value and returns the new one, which must be
// stored back, and a button is true in the call that sees it pressed. Each `Begin` needs its `End`
// on every path, so a section's inner column is opened and closed inside the same `if`.
void HackManager::OnGUI() {
    if (!_visible || !DeveloperSwitch::On()) return;
    Gui::BeginColumn();

    Gui::BeginRow();
    _showPlayerHacks = Gui::Toggle(_showPlayerHacks, "Player");
    if (_showPlayerHacks) {
        Gui::BeginColumn();
        if (Gui::Button("Erase player data")) ErasePlayerData();
        if (Gui::Button("Add item")) AddItem();
        if (Gui::Button("Clear all bosses")) ClearAllBosses();
        if (Gui::Button("Unlock progression")) UnlockProgression();
        if (Gui::Button("Clear progression")) ClearProgression();
        Gui::EndColumn();
    }
    Gui::EndRow();

    Gui::BeginRow();
    _showBossHacks = Gui::Toggle(_showBossHacks, "Boss");
    if (_showBossHacks) {
        if (Gui::Button("Raid current level")) RaidCurrentLevel();
        Gui::BeginRow();
        _experienceText = Gui::TextField("XP", _experienceText, 50.0f, 20);
        // An empty field makes the button do nothing, without a log line.
        if (Gui::Button("Set boss XP") && !_experienceText.empty()) {
            int experience = 0;
            const char* end = _experienceText.data() + _experienceText.size();
            const auto [at, error] = std::from_chars(_experienceText.data(), end, experience);
            // Both tests are needed. "12a" parses as 12 without an error but stops at the "a", so
            // `at` differs from `end` and it is refused; a number too large for an int is caught
            // by `error`. "43574" passes both, and so does a negative number, while a leading
            // space or plus sign fails.
            if (error == std::errc() && at == end) {
                SetBossExperience(experience);
            } else {
                Platform::Debug::Log("XP must be a integer value");
            }
        }
        Gui::EndRow();
    }
    Gui::EndRow();

    Gui::BeginRow();
    _showInGameHacks = Gui::Toggle(_showInGameHacks, "In Game");
    if (_showInGameHacks) {
        Gui::BeginColumn();
        if (Gui::Button("Kill enemies")) KillAllBossEnemies();
        if (Gui::Button("Kill allies")) KillAllBossAliies();
        if (Gui::Button("Sucicide")) KillAllBosses();
        Gui::Button("Speed++");
        Gui::Button("Speed--");
        Gui::Button("Toggle Invulnerability");
        if (Gui::Button("Toggle slowmotion")) ToggleSlowmotion();
        if (Gui::Button("Pause AI")) PauseAI();
        Gui::Button("Spawn");
        Gui::Button("Damage enemies");
        Gui::Button("Damage boss");
        if (Gui::Button("Damage allies")) DamageBossAllies();
        Gui::Button("Heal boss");
        if (Gui::Button("Revive")) Revive();
        Gui::EndColumn();
    }
    Gui::EndRow();

    _playOffline = Gui::Toggle(_playOffline, "Play Offline");
    auto* service = PlayerService::Instance();
    // Compared with the service's present flag, so `UseMock` is called on a difference and not in
    // each frame. It also means the overlay's switch wins while it is drawn: a mock flag changed
    // elsewhere is set back to it.
    if (_playOffline != service->Mock()) service->UseMock(_playOffline, false);
    Gui::EndColumn();
}

}  // namespace Corvane::Tools
