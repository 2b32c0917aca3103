/*
 * Drives the boss-selection screen around one focused slot. SelectBoss is the centre: it reads the
 * slot from the player's list, then refreshes the information box, top bar, rank-up button, arrows
 * and dots. The select button branches on the slot's state into buying, creating or playing.
 * Buying and deleting share the _requests gate, which is taken when the confirmation opens and has
 * to be closed on each way out, or later presses are ignored. The player's Bosses list is the
 * shared state, and a slot index is a position in it.
 */
#include "screens/lair/CharacterSelectionPanel.h"

#include <algorithm>

#include "core/util/TextFormat.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "core/registry/Alias.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "items/IItemsPlayerContext.h"
#include "level/presentation/GfxUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/WidgetTweens.h"
#include "net/service/CVAnalyticsEventType.h"
#include "platform/log/LogSink.h"
#include "player/platform/CVAnalytics.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/ISelectionCamera.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/LairPrices.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::Lair {

using Network::Service::CVAnalyticsEventType;
using Units::Items::ValuesUtil;

namespace {
std::string Text(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }
bool TutorialRunning() { return UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning(); }
}  // namespace

// Pads the list first, so that each unlocked slot has an entry, then starts with arrows and dots
// invisible. ButtonGFX is switched on again after HideRankUpButton has switched it off, so the
// order of those two steps decides its starting state.
void CharacterSelectionPanel::Awake() {
    _instance = this;
    PadBosses();
    for (auto* arrow : {NavLeftArrow.Get(), NavRightArrow.Get()}) {
        if (arrow != nullptr) arrow->SetAlpha(0.0f);
    }
    for (const auto& dot : NavSlots) {
        if (auto* sprite = dot.Get()) sprite->SetAlpha(0.0f);
    }
    HideRankUpButton();
    if (auto* gfx = ButtonGFX.Get()) gfx->SetActive(true);
}

// Missing parts are skipped, so the first part present, not the first in the list, is appended
// after the wait; the others join it and run alongside. The whole sequence takes 0.1 s of waiting
// plus 0.1 s of scaling, however many parts there are.
Platform::Tweening::TweenHandle CharacterSelectionPanel::ScaleRankUpParts(std::initializer_list<Platform::Component*> parts,
                                                                         float scale) {
    using Platform::Tweening::Tweens;
    auto sequence = Tweens::MakeSequence();
    sequence.AppendInterval(0.1f);
    bool first = true;
    for (Platform::Component* part : parts) {
        if (part == nullptr) continue;
        auto step = Platform::Tweening::TransformTweens::Scale(&part->GetGameObject()->GetTransform(), scale, 0.1f);
        if (first) {
            sequence.Append(step);
            first = false;
        } else {
            sequence.Join(step);
        }
    }
    return sequence.SetLink(GetGameObject());
}

// The button takes presses only from the completion callback, about 0.2 s after this call.
// RankUpButtonHide also stays true until then, so the button still counts as hidden while it
// grows.
void CharacterSelectionPanel::ShowRankUpButton() {
    RankUpButtonClosingAnimation.Kill();
    // The callback holds an ObjectRef rather than `this`, because the panel may be destroyed
    // before the animation ends; Get() is then null and nothing is touched.
    Platform::ObjectRef<CharacterSelectionPanel> self(this);
    RankUpButtonOpeningAnimation =
        ScaleRankUpParts({LabelHeaderRankUp.Get(), LabelValueRankUp.Get(), ButtonFrame.Get()}, 1.0f).OnComplete([self] {
            auto* panel = self.Get();
            if (panel == nullptr) return;
            panel->RankUpButtonEnabled = true;
            if (auto* button = panel->ButtonRankUp.Get()) button->ActivateBehaviour(true);
            if (auto* gfx = panel->ButtonGFX.Get()) gfx->SetActive(true);
            panel->RankUpButtonHide = false;
        });
}

// The flags change at once and only the scaling takes time. The opening animation is killed so
// that it does not pull the parts back to full size while the closing one shrinks them.
void CharacterSelectionPanel::HideRankUpButton() {
    RankUpButtonHide = true;
    RankUpButtonEnabled = false;
    // Still seen while its parts shrink: only its presses stop.
    if (auto* button = ButtonRankUp.Get()) button->DisableBehaviour(false, std::string());
    if (auto* gfx = ButtonGFX.Get()) gfx->SetActive(false);
    RankUpButtonOpeningAnimation.Kill();
    RankUpButtonClosingAnimation = ScaleRankUpParts({ButtonFrame.Get(), LabelValueRankUp.Get(), LabelHeaderRankUp.Get()}, 0.0f);
}

// Must run while SelectedBossSlot still holds the slot being left, since that is the dot it fades
// out. Moving from slot 2 to slot 3 brings dot 3 to full alpha and dot 2 to zero. When the index
// is unchanged, the dot is only faded in. The arrow flags and DeleteButtonY must be set before the
// call, as they are read here.
void CharacterSelectionPanel::FadeNavigation(int index) {
    using Platform::UI::WidgetTweens;
    auto fadeArrow = [](Platform::UI::Sprite* arrow, bool shown) {
        if (arrow == nullptr) return;
        WidgetTweens::Alpha(arrow, shown ? 1.0f : 0.0f, FadeSeconds);
        // An arrow faded to zero is still in the scene, so its touch area is switched off with it;
        // otherwise an invisible arrow could be pressed.
        if (auto* touch = arrow->GetGameObject()->GetComponent<Platform::UI::TouchArea>()) touch->SetEnabled(shown);
    };
    fadeArrow(NavLeftArrow.Get(), LeftArrowEnabled);
    fadeArrow(NavRightArrow.Get(), RightArrowEnabled);
    const int dots = static_cast<int>(NavSlots.size());
    if (index >= 0 && index < dots) {
        if (auto* dot = NavSlots[static_cast<std::size_t>(index)].Get()) WidgetTweens::Alpha(dot, 1.0f, FadeSeconds);
    }
    if (SelectedBossSlot >= 0 && SelectedBossSlot < dots && SelectedBossSlot != index) {
        if (auto* dot = NavSlots[static_cast<std::size_t>(SelectedBossSlot)].Get()) WidgetTweens::Alpha(dot, 0.0f, FadeSeconds);
    }
    if (auto* button = DeleteBossButton.Get()) {
        Platform::Tweening::TransformTweens::LocalMove(&button->GetTransform(), {0.0f, DeleteButtonY, 0.0f}, FadeSeconds);
    }
}

void CharacterSelectionPanel::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

// Makes the list at least as long as the unlocked count, with null entries for empty slots: one
// boss and three unlocked slots give one boss and two nulls. It never shortens the list, so no
// boss is dropped. The clamp to 0 matters because a negative count cast to size_t would ask for an
// enormous list.
void CharacterSelectionPanel::PadBosses() {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    const auto slots = static_cast<std::size_t>(std::max(player->UnlockedBossSlots, 0));
    if (player->Bosses.size() < slots) player->Bosses.resize(slots);
}

void CharacterSelectionPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    if (auto* scene = Units::Items::CharacterCreationHandler::Instance()) {
        scene->SwitchCamera(0);
        scene->RefreshCharSelectionBosses();
    }
}

// Focuses a slot and returns its boss, or null for an empty or locked one. Without overrideChecks,
// -1 is logged and refused, and the slot already focused returns early with no refresh. Pass true
// when the contents of the same slot have changed and must be drawn again. An index outside the
// list is shown as locked.
CharacterSelectionPanel::BossPtr CharacterSelectionPanel::SelectBoss(int index, bool overrideChecks) {
    if (!overrideChecks) {
        if (index == -1) {
            Platform::Debug::LogError("Item centralizado nao está na lista");
            return nullptr;
        }
        if (index == SelectedBossSlot) return SelectedBoss;
    }
    auto* player = LairPlayer::Get();
    const int listSize = player != nullptr ? static_cast<int>(player->Bosses.size()) : 0;
    if (index >= 0 && index < listSize) {
        // Holding the shared pointer keeps the boss alive for the rest of this method, even if the
        // list entry is replaced.
        BossPtr entry = player->Bosses[static_cast<std::size_t>(index)];
        Players::PlayerUtil::SelectBoss(*player, index);
        SelectedBoss = entry;
        bool atCap = false;
        if (entry != nullptr) {
            // The cap is turned from an overall level into a level within the rank, counted from
            // 1, to compare it with the boss's clamped level. Subtracting 1 before the remainder
            // and adding it after keeps the last level of a rank from becoming 0: if LevelsPerRank
            // were 10, level 20 would give 19 % 10 + 1 = 10, where 20 % 10 gives 0.
            const int capLevel = ValuesUtil::GetExperienceLevel(entry->LevelCapOfRank());
            const int capShown = (capLevel - 1) % Units::Items::BossInformation::LevelsPerRank + 1;
            atCap = entry->ClampedExperienceLevel() == capShown;
        }
        if (atCap) {
            // Names the badge of the rank to come: a boss of rank 2 gets "Prestige-Rank-3".
            RankUpIcon = Util::TextFormat::Format("Prestige-Rank-{0}", {std::to_string(entry->Rank + 1)});
            if (auto* icon = IconRankUp.Get()) icon->SpriteName = RankUpIcon;
            // Once the button is fully open, moving from one boss at its cap to another changes
            // only the icon and does not replay the opening.
            if (RankUpButtonHide) ShowRankUpButton();
        } else {
            HideRankUpButton();
        }
        Infos = BossInfoView::For(entry.get(), false);
        if (auto* box = BossInfos.Get()) box->SetBossInformations(entry.get(), false);
    } else {
        SelectedBoss = nullptr;
        Infos = BossInfoView::For(nullptr, true);
        if (auto* box = BossInfos.Get()) box->SetBossInformations(nullptr, true);
    }
    if (auto* bar = BarHandler.Get()) {
        // The bar is given the new boss before its area closes, so that the boss is already in
        // place for the area's return.
        bar->CurrentBossInformation = SelectedBoss;
        bar->CloseBossArea();
    }
    DeleteButtonY = BossInfoView::IsCreated(SelectedBoss.get()) ? 0.0f : -300.0f;
    // With six slots, slot 0 offers only the right arrow, slot 5 only the left one, and slots 1 to
    // 4 offer both.
    LeftArrowEnabled = index > 0;
    RightArrowEnabled = index < NavSlotCount - 1;
    // Comes before SelectedBossSlot is overwritten, because the fade needs the old slot to know
    // which dot to put out.
    FadeNavigation(index);
    SelectedBossSlot = index;
    return SelectedBoss;
}

// The flag stays set until SelectTask finishes, which can be many frames later while a tutorial
// runs, so repeated presses do not start a second task.
void CharacterSelectionPanel::SelectButton() {
    if (_selecteButtonPressed) return;
    _selecteButtonPressed = true;
    StartCoroutine(SelectTask(SelectedBossSlot));
}

// Chooses by the slot's state. With a list of three entries, index 3 or above offers to buy a
// slot; 0 to 2 opens race selection when the entry holds no created boss, and otherwise goes on to
// the lair with that boss. Index -1, when nothing is focused yet, matches no branch and only
// releases the button.
Platform::Task CharacterSelectionPanel::SelectTask(int index) {
    auto* player = LairPlayer::Get();
    const int listSize = player != nullptr ? static_cast<int>(player->Bosses.size()) : 0;
    // Without a player the list size counts as 0, so indices from 0 up end in this branch and the
    // ones below never dereference a null player.
    if (index >= listSize) {
        BuySlotButton();
    } else if (index >= 0 && !BossInfoView::IsCreated(player->Bosses[static_cast<std::size_t>(index)].get())) {
        // The slot is recorded before the creation screens open, because ClassSelectionPanel later
        // reads it to know where the new boss goes.
        if (auto* scene = Units::Items::CharacterCreationHandler::Instance()) scene->SelectedSlot = index;
        if (auto* parent = ParentState.Get()) parent->OpenSubstate(UI::CVUIPanelType::CharCreationRaceSelection);
    } else if (index >= 0) {
        OnSelectBoss.Call();
        // The choice is stored before the wait; the loop below then checks once per resume and
        // holds back the scene change until the tutorial is over.
        Players::PlayerUtil::SelectBoss(*player, index);
        while (TutorialRunning()) co_yield nullptr;
        if (auto* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::LairSceneState);
    }
    _selecteButtonPressed = false;
}

void CharacterSelectionPanel::DeleteButton() {
    auto* popups = ILairPopups::Current;
    if (!BossInfoView::IsCreated(SelectedBoss.get()) || popups == nullptr) return;
    // The gate is taken at the press so that a second press cannot stack a second confirmation.
    if (!_requests.TryOpen()) return;
    Platform::ObjectRef<CharacterSelectionPanel> self(this);
    // Id and name are copied now, because the focus may move to another boss before the player
    // answers; the confirmed deletion must still concern the boss that was shown.
    const int bossId = SelectedBoss->Id;
    std::string bossName = SelectedBoss->Name;
    popups->OpenConfirm(Text("DeleteBossPopupTitle"), Text("DeleteBossPopupDescription"), "GenericConfirm",
                        "GenericCancel", [self, bossId, bossName](bool confirmed) {
                            auto* panel = self.Get();
                            if (panel == nullptr) return;
                            if (!confirmed) {
                                // Cancelling closes the popup and releases the gate here. After a
                                // confirmation both stay as they are until the server's answer
                                // reaches Deleted.
                                if (ILairPopups::Current) ILairPopups::Current->CloseTop();
                                panel->_requests.Close();
                                return;
                            }
                            auto* server = ILairServer::Current;
                            if (server == nullptr) {
                                panel->_requests.Close();
                                return;
                            }
                            Platform::Debug::Log(bossName + " is being deleted! " + std::to_string(bossId));
                            // The answer is tied to the panel, unlike the one for a bought slot,
                            // which is why the raw pointer can be captured here.
                            server->RemoveBoss(bossId, ILairServer::Done(panel, [panel, bossId, bossName] {
                                                   panel->Deleted(bossId, bossName);
                                               }));
                        });
}

// Runs on the server's answer. The boss is found by id rather than by the focused slot, since the
// focus may have moved meanwhile. If the class skill tutorial is unfinished, the player's
// Progression is emptied as well.
void CharacterSelectionPanel::Deleted(int bossId, std::string) {
    _requests.Close();
    auto* player = LairPlayer::Get();
    if (player != nullptr && !player->FinishedClassSkillTutorial && !player->Progression.empty()) {
        player->Progression.clear();
    }
    Analytics::CVAnalytics::CustomEvent("BossSlot - General", "Deleted", 1.0f, CVAnalyticsEventType::Design, true);
    if (ILairPopups::Current) ILairPopups::Current->CloseTop();
    SelectedBoss = nullptr;
    if (player != nullptr) {
        for (std::size_t i = 0; i < player->Bosses.size(); ++i) {
            if (player->Bosses[i] != nullptr && player->Bosses[i]->Id == bossId) {
                if (auto* scene = Units::Items::CharacterCreationHandler::Instance()) {
                    scene->RemoveBoss(static_cast<int>(i));
                }
                // The slot keeps its place in the list, empty.
                player->Bosses[i] = nullptr;
            }
        }
    }
    // The override is needed because this slot is already the focused one: without it SelectBoss
    // would return early, and the box and delete button would go on showing the deleted boss.
    SelectBoss(SelectedBossSlot, true);
}

void CharacterSelectionPanel::BuySlotButton() {
    auto* popups = ILairPopups::Current;
    auto* player = LairPlayer::Get();
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (popups == nullptr || player == nullptr || config == nullptr) return;
    // Taken only after the null checks above, so that none of those returns leaves the gate held.
    if (!_requests.TryOpen()) return;
    // Price and points are worked out once and captured, so the amount shown in the popup is the
    // amount later compared with the balance and booked, even if the next slot's price changes in
    // between.
    const int price = player->NextSlotPrice();
    const int vipPoints = LairPrices::VipPoints(price);
    const int charged = ValuesUtil::GetBossSlotWithVipBonus(price);
    Platform::ObjectRef<CharacterSelectionPanel> self(this);
    popups->OpenConfirmPrice(Text("BuyBossSlotPopupTitle"), Text("BuyBossSlotPopupDescription"),
                             "BuyBossSlotPopupConfirmButton", "GenericCancel", charged, vipPoints,
                             [self, charged, vipPoints](bool confirmed) {
                                 // The popup is closed before the panel is looked up, so it goes
                                 // away even if the panel no longer exists.
                                 if (ILairPopups::Current) ILairPopups::Current->CloseTop();
                                 auto* panel = self.Get();
                                 if (panel == nullptr) return;
                                 if (confirmed) {
                                     panel->BuySlot(charged, vipPoints);
                                 } else {
                                     panel->_requests.Close();
                                 }
                             });
}

// Entered with the gate held by BuySlotButton, so each early return has to close it. On the way to
// the server it stays held until SlotBought.
void CharacterSelectionPanel::BuySlot(int charged, int vipPoints) {
    auto* player = LairPlayer::Get();
    auto* server = ILairServer::Current;
    if (player == nullptr || server == nullptr) {
        _requests.Close();
        return;
    }
    // Having exactly the price is enough; with 99 of 100 the player gets the ruby popup and no
    // request is sent.
    if (player->HardCurrency() < charged) {
        _requests.Close();
        if (ILairPopups::Current) {
            ILairPopups::Current->OpenRubies(Text("BuyBossSlotPopupValidationRuby"), [](bool) {
                if (ILairPopups::Current) ILairPopups::Current->CloseTop();
            });
        }
        return;
    }
    // Not bound to the screen: an answer that comes after it closed must still reach the player's records.
    const Platform::ObjectRef<CharacterSelectionPanel> self(this);
    server->BuyBossSlot(ILairServer::Done([self, charged, vipPoints] {
        // Booking comes first because SlotBought takes the last list entry to be the new slot.
        BookBoughtSlot(charged, vipPoints);
        if (CharacterSelectionPanel* panel = self.Get()) panel->SlotBought();
    }));
}

// Static, so it can run without a panel. The count and the list grow together: going from 3 to 4
// slots adds a null entry at index 3 and reports "Slot#4". The charge is passed as a negative
// amount.
void CharacterSelectionPanel::BookBoughtSlot(int charged, int vipPoints) {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    player->GiveCurrencies(0, -charged, 0, 0, 0, "Boss - BuySlot", true, false, vipPoints);
    ++player->UnlockedBossSlots;
    player->Bosses.emplace_back();
    Analytics::CVAnalytics::CustomEvent("BossSlot - General", "BossSlots",
                                        "Slot#" + std::to_string(player->UnlockedBossSlots),
                                        CVAnalyticsEventType::Design, true);
    // The achievements decide themselves which of theirs the new slot count completes.
    if (auto* context = Units::Items::IItemsPlayerContext::Current) context->HandleAchievements();
}

// Turns the camera to the new slot at once, while the gate's animation follows half a second later
// from its own coroutine.
void CharacterSelectionPanel::SlotBought() {
    _requests.Close();
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    const int last = static_cast<int>(player->Bosses.size()) - 1;
    if (ISelectionCamera::Current) ISelectionCamera::Current->TurnTo(last);
    StartCoroutine(OpenGateLater(last));
    Platform::Audio::AudioManager::PlaySound(SlotUnlockSound, 1.0f, std::nullopt, 0.1f);
}

Platform::Task CharacterSelectionPanel::OpenGateLater(int slot) {
    co_yield Platform::WaitForSeconds{0.5f};
    // Scene and gate are looked up after the wait, not before, since either may have gone in the
    // meantime. A slot without a gate, or with an inactive one, simply plays nothing.
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    if (scene == nullptr || slot < 0 || slot >= static_cast<int>(scene->SelectionSlotGates.size())) co_return;
    auto* gate = scene->SelectionSlotGates[static_cast<std::size_t>(slot)].Get();
    if (gate == nullptr || !gate->ActiveInHierarchy()) co_return;
    if (auto* animator = gate->GetComponentInChildren<Platform::Animator>()) {
        animator->SetTrigger(Platform::Animator::StringToHash("Unlocked"));
    }
    Platform::Debug::Log("PlayGFX of Gate opening!");
    if (UnlockSlotGfx != 0) Gameplay::Gfx::GfxUtil::PlayDefaultPooledGfxAt(UnlockSlotGfx, gate, {1.0f, 1.0f, 1.0f}, 1.0f);
}

void CharacterSelectionPanel::OnGameSettingsClick() {
    if (ILairPopups::Current == nullptr) return;
    ILairPopups::Current->OpenGameSettings([](bool) {
        if (ILairPopups::Current) ILairPopups::Current->CloseTop();
        if (ISelectionCamera::Current) ISelectionCamera::Current->EnableTouch();
    });
}

void CharacterSelectionPanel::LeftNavButton() { NavButton(SelectedBossSlot - 1); }
void CharacterSelectionPanel::RightNavButton() { NavButton(SelectedBossSlot + 1); }
// Only turns the camera; the focused slot does not change here. The index is not checked either:
// from slot 0 the left button asks for -1, which the arrow's disabled touch area normally
// prevents.
void CharacterSelectionPanel::NavButton(int slot) {
    if (ISelectionCamera::Current) ISelectionCamera::Current->TurnTo(slot);
}

void CharacterSelectionPanel::ShowRankedUp(int index, BossPtr boss) { StartCoroutine(RankedUpLater(index, std::move(boss))); }

// The boss is taken by value because a coroutine outlives its call: the copy in its frame keeps
// the boss alive through the one-second wait.
Platform::Task CharacterSelectionPanel::RankedUpLater(int index, BossPtr boss) {
    co_yield Platform::WaitForSeconds{1.0f};
    if (ISelectionCamera::Current) ISelectionCamera::Current->TurnTo(index);
    UpdateBossInformations(boss, true);
}

// Refreshes only the box and its view data. SelectedBoss, the top bar and the rank-up button keep
// their state until the next SelectBoss.
void CharacterSelectionPanel::UpdateBossInformations(const BossPtr& boss, bool rankUp) {
    Infos = BossInfoView::For(boss.get(), false);
    if (auto* box = BossInfos.Get()) box->UpdateBossInformations(boss.get(), rankUp);
    if (rankUp) ++RankBadgePops;
}

void CharacterSelectionPanel::OnOpenBossRankUpPopup() {
    if (auto* handler = UI::PopupHandler::Instance()) handler->OpenDedidezuvuzUpPopup([](bool, UI::GenericConfirmationPopup*) {});
}

}  // namespace Corvane::Lair
