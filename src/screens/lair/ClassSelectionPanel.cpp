/*
 * Lets the player pick a class for the race chosen earlier, then name and create the boss.
 * SelectClass opens the name popup and subscribes to it; its answer comes back through
 * HandleBossNamePanel, which sends a confirmed name on to CreateBoss. Nothing enters the player's
 * list until the server's answer reaches Created, which places and selects the boss and returns to
 * the selection screen. Race and slot come from the shared CharacterCreationHandler, so they must
 * be set there beforehand. Apart from that, the panel runs the class tooltips, whose flags tell a
 * pending fade-out whether it still applies.
 */
#include "screens/lair/ClassSelectionPanel.h"

#include "app/localization/LocalizeLabel.h"

#include <algorithm>

#include "app/LoaderHandler.h"
#include "core/registry/Alias.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/Player.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "net/service/CVAnalyticsEventType.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/WidgetTweens.h"
#include "player/platform/CVAnalytics.h"
#include "screens/lair/ClassUtil.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "units/skills/BossClass.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Lair {

using Units::UnitClassNew;
using Units::UnitRace;

namespace {
const char* RaceName(UnitRace race) {
    switch (race) {
        case UnitRace::Dragon: return "Dragon";
        case UnitRace::Skeleton: return "Skeleton";
        case UnitRace::Squid: return "Squid";
        default: return "None";
    }
}
const char* ClassName(UnitClassNew c) {
    switch (c) {
        case UnitClassNew::Warrior: return "Warrior";
        case UnitClassNew::Archer: return "Archer";
        case UnitClassNew::Mage: return "Mage";
        default: return "None";
    }
}
// Any value other than Archer or Mage becomes Warrior, so the lookup of the initial skill always
// has a class to work with.
Units::BossClass BossClassOf(UnitClassNew c) {
    if (c == UnitClassNew::Archer) return Units::BossClass::Archer;
    if (c == UnitClassNew::Mage) return Units::BossClass::Mage;
    return Units::BossClass::Warrior;
}
}  // namespace

void ClassSelectionPanel::Awake() { _instance = this; }

// Hides the tooltips both by alpha and by deactivating their objects; OpenPopup therefore has to
// activate an object before fading it in.
void ClassSelectionPanel::Start() {
    _classPopupFlags.assign(ClassPopups.size(), false);
    for (const auto& popup : ClassPopups) {
        if (auto* sprite = popup.Get()) {
            sprite->SetAlpha(0.0f);
            sprite->GetGameObject()->SetActive(false);
        }
    }
}

// Also serves as the range check for OpenPopup and ClosePopup: a null result covers both a bad
// index and an unassigned tooltip.
Platform::UI::Sprite* ClassSelectionPanel::Tooltip(int index) const {
    if (index < 0 || index >= static_cast<int>(ClassPopups.size())) return nullptr;
    return ClassPopups[static_cast<std::size_t>(index)].Get();
}

bool ClassSelectionPanel::PopupFlag(int index) const {
    return index >= 0 && index < static_cast<int>(_classPopupFlags.size()) && _classPopupFlags[static_cast<std::size_t>(index)];
}

void ClassSelectionPanel::OpenPopup(int index) {
    auto* sprite = Tooltip(index);
    if (sprite == nullptr) return;
    // The flags are normally sized in Start; growing them here covers a call that comes earlier or
    // a list extended since, so the write below stays in range.
    if (_classPopupFlags.size() < ClassPopups.size()) _classPopupFlags.resize(ClassPopups.size(), false);
    if (!sprite->GetGameObject()->ActiveSelf()) sprite->GetGameObject()->SetActive(true);
    _classPopupFlags[static_cast<std::size_t>(index)] = true;
    Platform::UI::WidgetTweens::Alpha(sprite, 1.0f, TooltipFadeSeconds);
    Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(TooltipSound));
}

void ClassSelectionPanel::ClosePopup(int index) {
    // Checked before the coroutine starts, because the task uses the index on the flags without a
    // check of its own.
    if (Tooltip(index) == nullptr) return;
    StartCoroutine(ClosePopupTask(index));
}

Platform::Task ClassSelectionPanel::ClosePopupTask(int index) {
    // Held as an ObjectRef because the sprite may be destroyed during the wait; it is fetched
    // again before it is deactivated.
    Platform::ObjectRef<Platform::UI::Sprite> tooltip(Tooltip(index));
    if (auto* sprite = tooltip.Get()) Platform::UI::WidgetTweens::Alpha(sprite, 0.0f, TooltipFadeSeconds);
    if (_classPopupFlags.size() < ClassPopups.size()) _classPopupFlags.resize(ClassPopups.size(), false);
    // Cleared before the wait so that it can act as a signal: if it is true again afterwards,
    // OpenPopup ran in between and the tooltip must stay active.
    _classPopupFlags[static_cast<std::size_t>(index)] = false;
    co_yield Platform::WaitForSeconds{TooltipFadeSeconds};
    // A press during the fade-out keeps the tooltip: its own fade-in has started.
    if (PopupFlag(index)) co_return;
    if (auto* sprite = tooltip.Get()) {
        sprite->SetAlpha(0.0f);
        sprite->GetGameObject()->SetActive(false);
    }
}

// Each set is ordered warrior, archer, mage, and StartOpeningPanel pairs entry i with label i, so
// the scene's label lists must keep that order. A race without a set returns nullopt, which leaves
// the previous keys and texts in place.
std::optional<ClassSelectionPanel::ClassKeys> ClassSelectionPanel::KeysOf(UnitRace race) {
    switch (race) {
        case UnitRace::Dragon:
            return ClassKeys{{"CharacterSelectionClassDragonkinWarriorTitle", "CharacterSelectionClassDragonkinArcherTitle",
                              "CharacterSelectionClassDragonkinMageTitle"},
                             {"CharacterSelectionClassDragonkinWarriorDescription",
                              "CharacterSelectionClassDragonkinArcherDescription",
                              "CharacterSelectionClassDragonkinMageDescription"}};
        case UnitRace::Skeleton:
            return ClassKeys{{"CharacterSelectionClassUndeadWarrionTitle", "CharacterSelectionClassUndeadArcherTitle",
                              "CharacterSelectionClassUndeadMageTitle"},
                             {"CharacterSelectionClassUndeadWarrionDescription", "CharacterSelectionClassUndeadArcherDescription",
                              "CharacterSelectionClassUndeadMageDescription"}};
        case UnitRace::Squid:
            return ClassKeys{{"CharacterSelectionClassNagaWarriorTitle", "CharacterSelectionClassNagaArcherTitle",
                              "CharacterSelectionClassNagaMageTitle"},
                             {"CharacterSelectionClassNagaWarriorDescription", "CharacterSelectionClassNagaArcherDescription",
                              "CharacterSelectionClassNagaMageDescription"}};
        default: return std::nullopt;
    }
}

void ClassSelectionPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    if (scene == nullptr) return;
    if (const auto keys = KeysOf(scene->SelectedRace)) {
        for (std::size_t i = 0; i < 3; ++i) {
            ClassNameKeys[i] = keys->Titles[i];
            ClassDescriptionKeys[i] = keys->Descriptions[i];
            // The keys are stored even where the layout has fewer than three labels; only the
            // widget update is skipped.
            if (i < ClassNames.size()) {
                if (auto* label = ClassNames[i].Get()) label->SetLabelKey(ClassNameKeys[i]);
            }
            if (i < ClassDescriptions.size()) {
                if (auto* label = ClassDescriptions[i].Get()) label->SetLabelKey(ClassDescriptionKeys[i]);
            }
        }
    }
    scene->SwitchCamera(2);
}

void ClassSelectionPanel::OnDestroy() {
    // The name popup outlives this panel in some scenes: it must not call a destroyed panel.
    Unsubscribe();
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

// A panel assigned in the scene wins over the one registered globally.
CharacterSelectionNameInputPanel* ClassSelectionPanel::Names() const {
    if (auto* panel = NamePanel.Get()) return panel;
    return CharacterSelectionNameInputPanel::Instance();
}

void ClassSelectionPanel::Subscribe() {
    // A pick while the popup is still subscribed (the player cancelled by other means, or picked
    // again) must not add a second pair of handlers.
    Unsubscribe();
    auto* names = Names();
    if (names == nullptr) return;
    names->OnCancel.Register({this, &ClassSelectionPanel::CancelBossName});
    names->OnConfirm.Register({this, &ClassSelectionPanel::ConfirmBossName});
    // Remembers the very panel that was subscribed to, since Names() could return a different one
    // by the time the handlers have to be removed.
    _subscribedTo = names;
}

// Can be called at any time, also twice in a row: with no remembered panel, or one already
// destroyed, it does nothing but reset the reference.
void ClassSelectionPanel::Unsubscribe() {
    if (auto* names = _subscribedTo.Get()) {
        names->OnCancel.Unregister({this, &ClassSelectionPanel::CancelBossName});
        names->OnConfirm.Unregister({this, &ClassSelectionPanel::ConfirmBossName});
    }
    _subscribedTo = nullptr;
}

void ClassSelectionPanel::SelectClass(UnitClassNew unitClass) {
    // Stored because the class is needed again only when the name is confirmed, in a later call
    // that carries no class.
    ClassSelected = unitClass;
    OnClassSelected.Call(unitClass);
    if (auto* state = UI::CVUIState::CurrentState()) state->OpenPopup(UI::CVUIPanelType::CharCreationNamePopup);
    Subscribe();
}

void ClassSelectionPanel::HandleBossNamePanel(bool confirmed) {
    auto* names = _subscribedTo.Get();
    // The name must be read before Unsubscribe, which clears the reference it is read through.
    const std::string name = names != nullptr ? names->BossName() : std::string();
    Unsubscribe();
    if (auto* state = UI::CVUIState::CurrentState()) state->ClosePopup();
    // A cancelled name ends here, with the popup closed and the handlers removed; picking a class
    // again subscribes afresh.
    if (!confirmed) return;
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    CreateBoss(name, scene != nullptr ? scene->SelectedSlot : 0, ClassSelected);
}

// Fills the slot if it exists and otherwise appends: in a list of three, slot 1 replaces entry 1,
// while slot 5 or -1 adds a fourth entry. The boss's final index can therefore differ from
// slotIndex.
void ClassSelectionPanel::PlaceBoss(std::vector<std::shared_ptr<Units::Items::BossInformation>>& bosses,
                                    std::shared_ptr<Units::Items::BossInformation> boss, int slotIndex) {
    if (slotIndex >= 0 && slotIndex < static_cast<int>(bosses.size())) {
        bosses[static_cast<std::size_t>(slotIndex)] = std::move(boss);
    } else {
        bosses.push_back(std::move(boss));
    }
}

// Equips the configured potion up to the per-level limit: with a limit of 3, owning 5 equips 3 and
// owning 2 equips 2. A negative limit counts as 0. The player's own stock is only read, not
// reduced.
void ClassSelectionPanel::CarryInitialPotion(const Players::Player& player, Units::Items::BossInformation& boss) {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (config == nullptr || config->InitialPotion == 0) return;
    const int owned = Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(player, config->InitialPotion);
    if (owned <= 0) return;
    boss.EquipedPotion = Units::Items::BossInformation::EquipedPotionInfo{
        config->InitialPotion, std::min(owned, std::max(0, config->MaxUsablePotionsPerLevel))};
}

void ClassSelectionPanel::CreateBoss(const std::string& bossName, int slotIndex, UnitClassNew unitClass) {
    auto* server = ILairServer::Current;
    // The server is tested first, so the gate is not taken when there is nobody to answer and
    // release it.
    if (server == nullptr || !_requests.TryOpen()) return;
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    Units::UnitType type;
    type.Controller = Units::UnitController::Player;
    type.Special = Units::UnitSpecial::None;
    type.Race = scene != nullptr ? scene->SelectedRace : UnitRace::None;
    type.Class = unitClass;
    // Derived from the type built so far, so race and class have to be filled in before this line.
    type.Spec = ClassUtil::GetDefaultUnitSpec(type);
    if (auto* loader = App::LoaderHandler::Instance()) loader->Show();
    // Race, class and slot travel with the request, so the answer is handled with the values that
    // were sent even if the selection changes meanwhile.
    const UnitRace race = type.Race;
    server->AddBoss(bossName, type,
                    ILairServer::BossAnswer(this, [this, slotIndex, race, unitClass](
                                                      const std::shared_ptr<Units::Items::BossInformation>& boss) {
                        Created(boss, slotIndex, race, unitClass);
                    }));
}

// Gate and loader are released before the null checks, so an answer without a boss still leaves
// the screen usable.
void ClassSelectionPanel::Created(const std::shared_ptr<Units::Items::BossInformation>& boss, int slotIndex,
                                  UnitRace race, UnitClassNew unitClass) {
    _requests.Close();
    if (auto* loader = App::LoaderHandler::Instance()) loader->Hide();
    auto* player = LairPlayer::Get();
    if (player == nullptr || boss == nullptr) return;
    PlaceBoss(player->Bosses, boss, slotIndex);
    // Searched by pointer because PlaceBoss may have appended the boss instead of using slotIndex.
    const auto placed = std::find(player->Bosses.begin(), player->Bosses.end(), boss);
    Players::PlayerUtil::SelectBoss(*player, static_cast<int>(placed - player->Bosses.begin()));
    if (const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>()) {
        if (const auto* initial = skills->GetInitialSkill(BossClassOf(unitClass))) {
            // Acts on the current boss, so it depends on the SelectBoss call above; run earlier,
            // it would give the skill to the boss selected before.
            Utils::LocalPrefsUtils::SetSkillOnCurrentBoss(initial->Id, 0);
        }
    }
    boss->InitializeBoss();
    if (auto* parent = ParentState.Get()) parent->OpenSubstate(UI::CVUIPanelType::CharSelection);
    CarryInitialPotion(*player, *boss);
    using Network::Service::CVAnalyticsEventType;
    Analytics::CVAnalytics::CustomEvent("BossSlot - General", "Created - Race", RaceName(race),
                                        CVAnalyticsEventType::Design, true);
    Analytics::CVAnalytics::CustomEvent("BossSlot - General", "Created - Class", ClassName(unitClass),
                                        CVAnalyticsEventType::Design, true);
    // Raised last, when the boss is already placed, selected and initialised for the listeners.
    OnCreateBoss.Call(true);
}

}  // namespace Corvane::Lair
