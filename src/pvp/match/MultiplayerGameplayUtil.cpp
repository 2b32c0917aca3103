/*
 * Decides whether a match may begin, explains a refusal in a popup, and otherwise carries the
 * start through to an opened battle scene. PlayGame runs the check first and hands accepted types
 * to the installed InnerPlayGame hook; OpenBattleScene fits that hook's signature and starts
 * LoadArenaAndOpen, a task that loads the bundles and then opens the state. The warning flag, the
 * loading flag and the match request are static, so all callers share them. Questions about
 * equipment go to the current player's inventory and fall back to zero, false or -1 without one.
 */
#include "pvp/match/MultiplayerGameplayUtil.h"

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

namespace {
Players::Player* ThePlayer() { return Players::PlayerHandler::CurrentPlayer(); }

// The pointer is borrowed from the player, so the callers below fetch it anew each time instead of
// keeping it. Null covers both a missing player and a player without an inventory.
const MultiplayerInventory* TheInventory() {
    const Players::Player* player = ThePlayer();
    return player != nullptr ? player->MultiplayerInventory.get() : nullptr;
}
}  // namespace

// SUCCESS and HAVE_TUTORIAL both go on to the start; the other two results stop at the popup. The
// return value is the outcome of the check, so a start that fails afterwards shows only in the
// log.
SetupGameResult MultiplayerGameplayUtil::PlayGame(GameType type) {
    // Both results are cleared ahead of the check, so a refused press drops them too.
    MultiplayerGameplayManager::LastQuickplayResult.reset();
    MultiplayerGameplayManager::LastChampionshipResult.reset();
    const SetupGameResult result = CheckIfCanPlay(type);
    if (result == SetupGameResult::DONT_HAVE_MINION_EQUIPPED || result == SetupGameResult::DONT_HAVE_EMPTY_SLOT) {
        OpenInformationPopup(result);
        return result;
    }
    if (InnerPlayGame == nullptr || !InnerPlayGame(type)) Platform::Debug::LogError("match: the match could not start");
    return result;
}

int MultiplayerGameplayUtil::GetNumberOfEquippedMinion() {
    const MultiplayerInventory* inventory = TheInventory();
    return inventory != nullptr ? inventory->NumberOfEquippedMinion() : 0;
}

bool MultiplayerGameplayUtil::HaveAtLeastOneMinionInEquippedFormation() {
    const MultiplayerInventory* inventory = TheInventory();
    return inventory != nullptr && inventory->HaveAtLeastOneMinionInEquippedFormation();
}

bool MultiplayerGameplayUtil::CheckIfPlayerHaveMinionEquipped() {
    const MultiplayerInventory* inventory = TheInventory();
    return inventory != nullptr && inventory->HaveAtLeastOneMinionEquipped();
}

bool MultiplayerGameplayUtil::CheckIfPlayerHaveFormationEquipped() {
    const MultiplayerInventory* inventory = TheInventory();
    return inventory != nullptr && inventory->HaveFormationEquipped();
}

// The index is a position in the inventory's unequipped list, not in the player's formation
// records, so it goes stale once that list is filtered or sorted again.
int MultiplayerGameplayUtil::GetFormationIndex() {
    const MultiplayerInventory* inventory = TheInventory();
    return inventory != nullptr ? inventory->GetFirstFormationIndex() : -1;
}

// Missing player data counts as 0 chests and a missing configuration as -1 slots. A chest count is
// never negative, so the comparison with -1 fails and the full-slots warning cannot fire.
SetupGameResult MultiplayerGameplayUtil::CheckIfCanPlay(GameType type) {
    const Players::Player* player = ThePlayer();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    const POCO::Multiplayer::MultiplayerData* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
    const int chests = data != nullptr && data->Chests ? static_cast<int>(data->Chests->size()) : 0;
    return CheckIfCanPlay(type, HaveAtLeastOneMinionInEquippedFormation(), chests, config != nullptr ? config->MaxTimedChestSlots : -1);
}

// Not a pure query: it spends or re-arms the warning. With a team ready and 4 chests in 4 slots,
// the first quick play call returns DONT_HAVE_EMPTY_SLOT and the second returns SUCCESS.
SetupGameResult MultiplayerGameplayUtil::CheckIfCanPlay(GameType type, bool minionInCurrentFormation, int timedChests, int maxTimedChestSlots) {
    // The team rule sets the result first and the slot warning may overwrite it. With no team and
    // full slots, the first call reports the slots and the next one the missing team.
    SetupGameResult result = minionInCurrentFormation ? SetupGameResult::SUCCESS : SetupGameResult::DONT_HAVE_MINION_EQUIPPED;
    if (type == GameType::QUICK_PLAY && timedChests == maxTimedChestSlots) {
        // Warned once: the next press with the slots still full plays (its win then adds no chest).
        if (_didNotShowFullSlotInformation) {
            _didNotShowFullSlotInformation = false;
            result = SetupGameResult::DONT_HAVE_EMPTY_SLOT;
        }
    } else {
        // Any check other than quick play with full slots arms the warning again, tutorial types
        // included, since they return only after this point.
        _didNotShowFullSlotInformation = true;
    }
    // A tutorial overrides the team rule, so it can start with an empty formation.
    if (type == GameType::TUTORIAL_INITIAL || type == GameType::TUTORIAL_QUICKPLAY) return SetupGameResult::HAVE_TUTORIAL;
    return result;
}

MultiplayerGameplayUtil::PopupKeys MultiplayerGameplayUtil::InformationPopupKeys(SetupGameResult result) {
    switch (result) {
        case SetupGameResult::DONT_HAVE_EMPTY_SLOT: return {"GenericCantPlay", "WarningFullSlots", "GenericOk"};
        case SetupGameResult::DONT_HAVE_MINION_EQUIPPED: return {"GenericCantPlay", "WarningNoMinionsEquipped", "GenericOk"};
        default: break;
    }
    // The null title is what OpenInformationPopup tests in order to show nothing.
    return {nullptr, nullptr, nullptr};
}

void MultiplayerGameplayUtil::OpenInformationPopup(SetupGameResult result) {
    const PopupKeys keys = InformationPopupKeys(result);
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (keys.Title == nullptr || popups == nullptr) return;
    // A key the table lacks shows as itself.
    const auto text = [](const char* key) { return Localization::LocalizationUtil::MainTableText(key); };
    // The mode's small information popup, its one button closing it.
    popups->OpenMultiplayerInformationPopup([](bool, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
    }, text(keys.Title), text(keys.Text), text(keys.Button), {}, nullptr, UI::PopupHandler::PopupWidth::SMALL);
}

// Every type other than the two tournament ones gets the battlefield, including any value added
// later. The reference is to a static constant, so callers may hold on to it.
const SceneData& MultiplayerGameplayUtil::GetSceneDataByGameType(GameType type) {
    return type == GameType::TOURNAMENT || type == GameType::TUTORIAL_TOURNAMENT ? TournamentSceneData : BattlefieldSceneData;
}

// The scene bundle comes first, the assets bundle second: TOURNAMENT gives
// scenes/multiplayertournament/scene, then scenes/multiplayerbattlefield/assets.
std::array<std::string, 2> MultiplayerGameplayUtil::GetSceneAssetBundles(GameType type) {
    const SceneData& data = GetSceneDataByGameType(type);
    return {data.SceneNameAssetBundle, data.AssetsNameAssetBundle};
}

// Both failure checks come before the first write, so a false return leaves the current game type,
// the state's scene and the loading flag as they were.
bool MultiplayerGameplayUtil::OpenBattleScene(GameType type) {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    UI::CVUISceneState* battle = machine != nullptr ? machine->SceneStateByType(UI::CVUIPanelType::Multiplayer_GameplaySceneState) : nullptr;
    if (battle == nullptr) {
        Platform::Debug::LogError("match: the state machine lists no battle scene state");
        return false;
    }
    // A second press while the arena loads joins the start under way: a second load would open the
    // battle's state twice.
    if (_loadingArena) return true;
    // The load outlives the lair's scene: it runs on the host that stays across scene changes.
    Jobs::JobManager* jobs = Jobs::JobManager::Instance();
    if (jobs == nullptr) {
        Platform::Debug::LogError("match: no persistent task host to load the arena on");
        return false;
    }
    // A joining start has already returned, so the type and scene stay those of the load under
    // way, even if the second press named another type.
    MultiplayerGameplayManager::CurrentGameType = type;
    const SceneData& scene = GetSceneDataByGameType(type);
    battle->SetStateScene(scene.SceneName);
    battle->SetStateSceneAssetBundle(scene.SceneNameAssetBundle);
    // Raised before the task is handed over, so a further call joins whether or not the host has
    // run the task's first step.
    _loadingArena = true;
    jobs->StartCoroutine(LoadArenaAndOpen(type));
    return true;
}

Platform::Task MultiplayerGameplayUtil::LoadArenaAndOpen(GameType type) {
    // A task stopped with its host (a reset engine) frees the next start as well as one that ends.
    struct ArenaLoadMark {
        ~ArenaLoadMark() { _loadingArena = false; }
    } mark;
    // Set here as well, so that a task started without OpenBattleScene also holds back a second
    // load.
    _loadingArena = true;
    const std::array<std::string, 2> names = GetSceneAssetBundles(type);
    // The callback captures nothing and does not choose the arena: the state must already have
    // been given its scene, as OpenBattleScene does.
    auto opened = [](const std::vector<Assets::LoadedBundle>&) {
        UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        if (machine == nullptr) return;
        // The request goes in before the state opens, so that it is already there when the scene's
        // builder calls TakeMatchRequest.
        RequestMatch();
        machine->OpenState(UI::CVUIPanelType::Multiplayer_GameplaySceneState);
        // A change under way takes the request; a refused one leaves nothing asked for.
        if (!machine->IsAnimating()) {
            _matchRequested = false;
            Platform::Debug::LogError("match: the battle scene state did not open");
        }
    };
    Assets::BundleAggregator load = Assets::CVAssetManager::LoadMultipleBundlesWithDependencies({names.begin(), names.end()}, opened);
    // One frame at a time: a wait object built inside the yield would be destroyed twice by g++ 12.
    while (load != nullptr && !load->IsFinished) co_yield nullptr;
}

// True means the state machine is in transition after the request, not that the lair is already
// open.
bool MultiplayerGameplayUtil::ReturnToModeLair() {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return false;
    machine->OpenState(UI::CVUIPanelType::Multiplayer_LairSceneState);
    return machine->IsAnimating();
}

// The choice screen is looked up among the transition targets of the current substate, not as the
// current state itself. The first target with a matching panel gets the change and ends the
// search.
void MultiplayerGameplayUtil::ChangeCameraDepth(int depth, float cooldown) {
    const UI::CVUIState* scene = UI::CVUIStateMachine::CurrentSceneState();
    if (scene == nullptr || scene->Type != UI::CVUIPanelType::Multiplayer_DefaultState) return;
    const UI::CVUIState* current = scene->CurrentSubstate();
    if (current == nullptr) return;
    for (const UI::CVUIStateTransition& transition : current->SubStateList) {
        const UI::CVUIState* target = transition.TargetState.Get();
        if (target == nullptr || target->Type != UI::CVUIPanelType::Multiplayer_ChooseTeamState) continue;
        auto* screen = dynamic_cast<MultiplayerGameplayChooseScreen*>(target->Panel.Get());
        // The cast gives null both for a missing panel and for one of another class; either way
        // the search moves on.
        if (screen == nullptr) continue;
        screen->SetCameraDepth(depth, cooldown);
        return;
    }
}

}  // namespace Corvane::Multiplayer
