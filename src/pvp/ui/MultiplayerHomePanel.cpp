/*
 * Runs the mode's home screen: the player's league progress, chest markers and equipped team's
 * models, the ways into a match, and the prestige reset. Opening raises GlobalLoadCount and then
 * Setup fills the parts from the player's record, while models and chest slots arrive later by
 * coroutine or callback. The reset is a chain in which one step starts the next: warning,
 * confirmation, black screen, request, prestige-up popup, badge, chest, EndReset. ResetRunning is
 * shared by all homes and _hasJustReset belongs to one panel. Callbacks hold an ObjectRef to the
 * panel, since it may be gone when they run.
 */
#include "pvp/ui/MultiplayerHomePanel.h"

#include <optional>
#include <string>
#include <utility>

#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/PlaylistController.h"
#include "pvp/match/IMultiplayerBadges.h"

#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/shared/SharedLeagueUtil.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/audio/AudioManager.h"
#include "ui/GuiSoundType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/ScreenBlocker.h"
#include "ui/IUIContent.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/config/PrestigeRewardsAsset.h"
#include "net/records/pvp/PrestigeChestConfig.h"
#include "app/localization/LocalizationUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ResetResult.h"
#include "player/handler/IMultiplayerRewards.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerUtils.h"
#include "ui/CVUIBackButton.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupFill.h"
#include "ui/PopupHandler.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

namespace {
// Can be null, so callers check it, and the MultiplayerData on it, before reading the mode's
// record.
Players::Player* HomePlayer() { return Players::PlayerHandler::CurrentPlayer(); }

void PlayHomeSound(std::string_view group) { Platform::Audio::AudioManager::PlaySound(group, 1.0f); }

// The button itself must exist; one without a touch area is left as it is.
void SetHomeButtonTouchable(Platform::GameObject* button, bool touchable) {
    if (auto* area = button->GetComponent<Platform::UI::TouchArea>()) area->SetEnabled(touchable);
}

// A part the layout does not have is passed over, so callers need not check for it.
void ShowHomePart(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// Replaces the references in place, so the lists keep their length and order. The order matters:
// chest slots, skull icons, victory markers and placeholder groups are all picked by index.
template <class T>
void RemapAll(std::vector<Platform::ObjectRef<T>>& refs, const Platform::CloneMap& map) {
    for (auto& ref : refs) ref = map.Map(ref);
}
}  // namespace

void MultiplayerHomePanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    // The clone must find its own anchors; with the flag left set, FindAnchors would return at
    // once and the empty references below would stay empty.
    _anchorsFound = false;
    _rightAnchor = {};
    _leftAnchor = {};
    ChampionshipContainer = map.Map(ChampionshipContainer);
    PlayerNameLabel = map.Map(PlayerNameLabel);
    LeagueNameLabel = map.Map(LeagueNameLabel);
    LeagueProgressBar = map.Map(LeagueProgressBar);
    LeagueProgressLabel = map.Map(LeagueProgressLabel);
    ChampionshipFightButton = map.Map(ChampionshipFightButton);
    LeagueRewardButton = map.Map(LeagueRewardButton);
    StreakAmountLabel = map.Map(StreakAmountLabel);
    ErrorMarker = map.Map(ErrorMarker);
    RemapAll(VictoriesToChestMarkers, map);
    RemapAll(ChestSlots, map);
    // The strip is made while running and is not an authored part, so the clone starts without
    // one, with no request under way and not open. Its first opening then loads a strip of its
    // own.
    _chestSlots = {};
    _chestSlotsRequested = false;
    _open = false;
    QuickplayFightButton = map.Map(QuickplayFightButton);
    RemapAll(MinionsTeamPlaceholders, map);
    RemapAll(RarityIcons, map);
    PrestigeButton = map.Map(PrestigeButton);
    ProgressContainer = map.Map(ProgressContainer);
    SkullIconsContainer = map.Map(SkullIconsContainer);
    PrestigeContainer = map.Map(PrestigeContainer);
    PrestigeLabel = map.Map(PrestigeLabel);
    BlackScreenPanel = map.Map(BlackScreenPanel);
    BlackScreen = map.Map(BlackScreen);
}

// A first prestige stays hidden until its emblem has landed: with prestige 1 and a reset just done
// this gives false, and PrestigeArrived then asks again with false for the second argument and
// gets true. From 2 on the badge already had a number to show, so it stays visible throughout.
bool MultiplayerHomePanel::CanShowPrestigeContainer(int prestige, bool hasJustReset) { return prestige > 1 || (prestige == 1 && !hasJustReset); }

// Offered from the last league on, as long as there is a prestige left to reach: at prestige equal
// to maxPrestige the answer is false whatever the league.
bool MultiplayerHomePanel::CanShowPrestigeButton(int league, int maxLeague, int prestige, int maxPrestige) {
    return league >= maxLeague && prestige < maxPrestige;
}

// The share of the threshold reached, held between 0 and 1, times the full width: 30 of 120 on a
// bar of 400 gives 100, and 150 of 120 gives the full 400.
int MultiplayerHomePanel::ProgressBarWidth(int experience, int threshold, int maxWidth) {
    // Also keeps the division below from running on zero; with nothing left to reach the bar is
    // full.
    if (threshold <= 0) return maxWidth;
    const float share = Platform::Mathf::Clamp01(static_cast<float>(experience) / static_cast<float>(threshold));
    return Platform::Mathf::FloatToInt(static_cast<float>(maxWidth) * share);
}

// Fills the row from its end: with 5 icons and 2 skulls the limit is 3, so icons 3 and 4 show and
// 0 to 2 stay hidden. With as many skulls as icons, or more, the whole row shows.
bool MultiplayerHomePanel::SkullShown(int icon, int icons, int skulls) { return icon >= icons - skulls; }

namespace {
// Walks the tree depth first, a parent before its children, so the widget on the starting object,
// if it has one, comes first in the list. Recolour relies on that order when it skips index 0.
void CollectWidgets(Platform::Transform& at, std::vector<Platform::ObjectRef<Platform::UI::Widget>>& into, std::size_t most) {
    // Checked on entry, and one call adds at most one widget itself, so the list never grows past
    // the limit.
    if (into.size() >= most) return;
    if (auto* widget = at.GetGameObject()->GetComponent<Platform::UI::Widget>()) into.emplace_back(widget);
    for (std::size_t i = 0; i < at.ChildCount(); ++i) CollectWidgets(*at.GetChild(i), into, most);
}

// Widgets and colours are matched by index, so both lists must come from the same SetupDisableData
// call. The loop stops at the shorter of the two, and does nothing on data that was never filled.
void Recolour(WidgetDisableData& data, const std::vector<Platform::Color>& colours, bool animated) {
    // The block itself keeps its colour; what it holds takes the given one.
    for (std::size_t i = 1; i < data.ChildWidget.size() && i < colours.size(); ++i) {
        Platform::UI::Widget* widget = data.ChildWidget[i].Get();
        // A widget may have been destroyed since it was collected; its entry is skipped and the
        // indices of the others still hold.
        if (widget == nullptr) continue;
        if (animated) {
            // Linked to the widget's object, so the tween ends with it instead of writing to a
            // destroyed widget.
            Platform::UI::WidgetTweens::Colour(widget, colours[i], MultiplayerHomePanel::ContainerFadeSeconds).SetLink(widget->GetGameObject());
        } else {
            widget->SetColor(colours[i]);
        }
    }
}
}  // namespace

// Records the widgets of a container with their present colours and a dimmed version of them,
// three lists with matching indices. It changes nothing on screen; EnableContainer and
// DisableContainer apply one of the two colour lists.
void MultiplayerHomePanel::SetupDisableData(Platform::GameObject* container, WidgetDisableData& data) const {
    // Starts from empty lists, or a second call would append to the old ones. A null container
    // therefore leaves data empty, and recolouring it does nothing.
    data = {};
    if (container == nullptr) return;
    CollectWidgets(container->GetTransform(), data.ChildWidget, MaxContainerWidgets);
    for (const auto& ref : data.ChildWidget) {
        // Read without a check because the widgets were collected just above.
        const Platform::Color own = ref.Get()->GetColor();
        data.DefaultColors.push_back(own);
        // The factor 2 makes 0.5 the neutral value: a DisabledColor channel of 0.5 leaves the
        // widget's own unchanged, while 0.25 turns 0.8 into 0.4. Alpha is kept, so see-through
        // parts stay as they were.
        data.DisabledColors.push_back({own.r * DisabledColor.r * 2.0f, own.g * DisabledColor.g * 2.0f, own.b * DisabledColor.b * 2.0f, own.a});
    }
}

void MultiplayerHomePanel::EnableContainer(WidgetDisableData& data, bool animated) { Recolour(data, data.DefaultColors, animated); }

void MultiplayerHomePanel::DisableContainer(WidgetDisableData& data, bool animated) { Recolour(data, data.DisabledColors, animated); }

// The ambience playlist is stopped as the home wakes, if its controller exists.
void MultiplayerHomePanel::Awake() {
    BasePanel::Awake();
    if (Platform::Audio::PlaylistController* ambiences = Platform::Audio::PlaylistController::InstanceByName(Gameplay::Sound::SoundUtil::AMBIENCES)) {
        ambiences->StopPlaylist();
    }
}

void MultiplayerHomePanel::StartOpeningPanel() {
    // A tall screen's rounded corners would cut the two columns' outer edges: they move in.
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && handler->IsPlayingOnIphoneX) {
        FindAnchors();
        if (Platform::UI::Widget* right = _rightAnchor.Get()) right->RightAnchor.Absolute = TallScreenQuickplayOffset;
        if (Platform::UI::Widget* left = _leftAnchor.Get()) left->RightAnchor.Absolute = TallScreenChampionshipOffset;
    }
    // Raised before Setup, which hands the number to the model placements it starts. Placements
    // from an earlier opening hold a lower number and drop themselves.
    ++GlobalLoadCount;
    BasePanel::StartOpeningPanel();
    const Players::Player* player = HomePlayer();
    // With no player record the number is 0, and Setup returns early with the markers and skull
    // icons hidden.
    Setup(player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->Prestige : 0, 1.0f);
    // Set before the slots are asked for, because PlaceChestSlots fills the strip only on an open
    // home, and the template's callback may already run inside the load call.
    _open = true;
    SetupChestSlots();
    PlayHomeSound(Sound::GuiSoundGroupName(Sound::GuiSoundType::MultMainMenu));
}

// Looks the two columns up by object name among the panel's widgets and keeps the first match for
// either name.
void MultiplayerHomePanel::FindAnchors() {
    if (_anchorsFound) return;
    // Set before the search, so a layout without these names is searched only once; the references
    // then stay empty and StartOpeningPanel leaves the columns where they are.
    _anchorsFound = true;
    for (Platform::UI::Widget* widget : GetGameObject()->GetComponentsInChildren<Platform::UI::Widget>(true)) {
        const std::string& name = widget->GetGameObject()->Name();
        if (name == QuickplayAnchorName && _rightAnchor.Get() == nullptr) _rightAnchor = Platform::ObjectRef<Platform::UI::Widget>(widget);
        if (name == ChampionshipAnchorName && _leftAnchor.Get() == nullptr) _leftAnchor = Platform::ObjectRef<Platform::UI::Widget>(widget);
    }
}

// Brings the chest strip up for this opening. An existing strip is released and filled again;
// otherwise its template is requested once and PlaceChestSlots finishes the work when it arrives.
void MultiplayerHomePanel::SetupChestSlots() {
    if (MultiplayerHomeChestSlots* strip = _chestSlots.Get()) {
        strip->ReleaseHomeChestSlots();
        strip->SetupHomeChestSlots();
        return;
    }
    // A home laid out without the slots' places hosts no strip.
    if (_chestSlotsRequested || ChestSlots.empty()) return;
    UI::IUIContent* content = UI::UIContent::Get();
    // The request flag is still unset here, so the next opening tries again.
    if (content == nullptr) {
        Platform::Debug::LogError("mode home: no content to load its chest slots from");
        return;
    }
    // Set before the load, so a home closed and reopened while the template is on its way does not
    // ask for a second strip.
    _chestSlotsRequested = true;
    Platform::ObjectRef<MultiplayerHomePanel> self(this);
    content->LoadTemplate(ChestSlotsBundle, ChestSlotsTemplate, [self](Platform::GameObject* prototype) {
        if (MultiplayerHomePanel* home = self.Get()) home->PlaceChestSlots(prototype);
    });
}

// Makes the strip from the loaded template and spreads its slots over the authored places. It
// reads the first entry of ChestSlots unchecked, which holds because SetupChestSlots asks for the
// template only when that list is not empty.
void MultiplayerHomePanel::PlaceChestSlots(Platform::GameObject* prototype) {
    Platform::GameObject* place = ChestSlots.front().Get();
    // The strip goes beside the first place, under the same parent, or under the panel itself when
    // that place is gone.
    Platform::Transform* parent = place != nullptr ? place->GetTransform().Parent() : &GetGameObject()->GetTransform();
    Platform::GameObject* made = prototype != nullptr ? Platform::Object::Instantiate(prototype, parent) : nullptr;
    MultiplayerHomeChestSlots* strip = made != nullptr ? made->GetComponent<MultiplayerHomeChestSlots>() : nullptr;
    if (strip == nullptr) {
        // An instance without the strip component is of no use here and would otherwise stay in
        // the scene.
        if (made != nullptr) Platform::Object::Destroy(made);
        Platform::Debug::LogError("mode home: the chest slots' template is missing");
        return;
    }
    made->SetActive(true);
    // Each slot stands on its authored place; the strip keeps them in slot order.
    for (std::size_t i = 0; i < strip->Slots.size() && i < ChestSlots.size(); ++i) {
        // Matched by index up to the shorter list; a slot whose place is missing stays where the
        // template put it.
        QuickplayChestSlot* slot = strip->Slots[i].Get();
        Platform::GameObject* at = ChestSlots[i].Get();
        if (slot == nullptr || at == nullptr) continue;
        slot->GetGameObject()->GetTransform().SetParent(&at->GetTransform(), false);
        slot->GetGameObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // A chest's popup sends a player short of rubies to the shop as the lair's shop button does.
    strip->OnShop = [] {
        // The lair is looked up at each press and nothing of the home is captured, so the handler
        // does not depend on this panel still being there.
        UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
        UI::CVUIState* lair = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
        auto* panel = lair != nullptr ? dynamic_cast<MultiplayerLairPanel*>(lair->Panel.Get()) : nullptr;
        if (panel != nullptr) panel->OnShopButton();
    };
    _chestSlots = Platform::ObjectRef<MultiplayerHomeChestSlots>(strip);
    // If the home closed while the template loaded, the strip is only kept; the next opening finds
    // it in SetupChestSlots and fills it there.
    if (_open) strip->SetupHomeChestSlots();
}

void MultiplayerHomePanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    PlayHomeSound(Sound::GuiSoundGroupName(Sound::GuiSoundType::MultInventoryIn));
    // A highlight still waiting would otherwise drop the prestige button onto a closing home.
    if (!_highlight.IsNone()) StopCoroutine(_highlight);
    _highlight = {};
}

void MultiplayerHomePanel::FinishClosingPanel() {
    // A model still on its way lands on a closed home: it is dropped as one of an earlier opening.
    ++GlobalLoadCount;
    _open = false;
    // Follows the raised count, so models already placed are destroyed here and those still on
    // their way turn themselves away in PlaceModel.
    Release();
    BasePanel::FinishClosingPanel();
}

// The strip is released but not destroyed, and the next opening fills the same one again; the
// models are destroyed and made anew.
void MultiplayerHomePanel::Release() {
    if (MultiplayerHomeChestSlots* strip = _chestSlots.Get()) strip->ReleaseHomeChestSlots();
    RemoveLoadedMinions();
}

// Points into the player's inventory rather than at a copy, so use it at once: a reset replaces
// the whole inventory. Null when there is no player, inventory or record, or when nothing is
// stored for the current formation slot.
const ItemFormation* MultiplayerHomePanel::GetPlayerEquippedTeam() {
    const Players::Player* player = HomePlayer();
    if (player == nullptr || player->MultiplayerInventory == nullptr || player->MultiplayerData == nullptr) return nullptr;
    const auto& equipped = player->MultiplayerInventory->Equipped;
    const auto slot = equipped.find(player->MultiplayerData->CurrentFormationSlot);
    return slot != equipped.end() ? &slot->second : nullptr;
}

// A plain search through the record's minions that skips empty entries; null when the id is not
// owned or there is no record.
std::shared_ptr<POCO::Multiplayer::Minion> MultiplayerHomePanel::GetMinionById(int id) {
    const Players::Player* player = HomePlayer();
    if (player == nullptr || player->MultiplayerData == nullptr || !player->MultiplayerData->Minions) return nullptr;
    for (const auto& minion : *player->MultiplayerData->Minions) {
        if (minion != nullptr && minion->Id == id) return minion;
    }
    return nullptr;
}

// True while the prestige is on offer and the stored key is absent. The key is written when the
// warning is answered, with yes or no, and deleted when a reset starts, so the button is
// highlighted anew for the next prestige.
bool MultiplayerHomePanel::CanHighlightPrestigeButton() {
    const Players::Player* player = HomePlayer();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (player == nullptr || player->MultiplayerData == nullptr || config == nullptr) return false;
    const POCO::Multiplayer::MultiplayerData& data = *player->MultiplayerData;
    return CanShowPrestigeButton(data.League, config->MaxLeague, data.Prestige, config->MaxPrestige) &&
           !Platform::PlayerPrefs::HasKey(HighlightPrestigeKey);
}

// Fills the home from the player's record. The prestige passed in is only the number written on
// the label, which after a reset is one behind the record; whether the badge shows is decided from
// the record itself. The second argument is the wait, in seconds, before a prestige button not yet
// seen lands.
void MultiplayerHomePanel::Setup(int prestige, float timeToWaitToShowPrestigeButton) {
    _minionsInstances.reserve(4);
    // Markers and icons are put out first, because the updates below switch on only what applies
    // and would leave those of an earlier state lit.
    if (UIMarkerComponent* marker = ErrorMarker.Get()) marker->Disable();
    for (const auto& marker : VictoriesToChestMarkers) {
        if (UIMarkerComponent* m = marker.Get()) m->Disable();
    }
    for (const auto& icon : RarityIcons) {
        if (Platform::UI::Sprite* sprite = icon.Get()) sprite->GetGameObject()->SetActive(false);
    }
    const Players::Player* player = HomePlayer();
    if (player == nullptr || player->MultiplayerData == nullptr) return;
    const POCO::Multiplayer::MultiplayerData& data = *player->MultiplayerData;
    SpawnEquippedTeam();
    UpdateChampionshipInfos(data);
    UpdateQuickplayInfos(data);
    ShowHomePart(ProgressContainer, true);
    ShowHomePart(SkullIconsContainer, true);
    // The ordinary state comes first, progress shown and prestige button hidden, so the early
    // returns below leave a complete home.
    ShowHomePart(PrestigeButton, false);
    if (Platform::UI::Label* label = PrestigeLabel.Get()) label->SetText(std::to_string(prestige));
    ShowHomePart(PrestigeContainer, CanShowPrestigeContainer(data.Prestige, _hasJustReset));
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (config == nullptr || !CanShowPrestigeButton(data.League, config->MaxLeague, data.Prestige, config->MaxPrestige)) return;
    // Not seen yet: the progress stays up and the coroutine swaps it for the button after the
    // wait. Once seen, the swap is made at once below.
    if (!Platform::PlayerPrefs::HasKey(HighlightPrestigeKey)) {
        // Setup can run again while an earlier highlight is still waiting; without this stop the
        // button would land twice.
        if (!_highlight.IsNone()) StopCoroutine(_highlight);
        _highlight = StartCoroutine(WaitToHighlightPrestigeButton(timeToWaitToShowPrestigeButton));
        return;
    }
    ShowHomePart(PrestigeButton, true);
    ShowHomePart(ProgressContainer, false);
    ShowHomePart(SkullIconsContainer, false);
}

// Waits, hides the league progress and drops the prestige button in its place: from 15 times its
// size to 1 in 0.15 seconds, then from 0.9 back to 1 in 0.1.
Platform::Task MultiplayerHomePanel::WaitToHighlightPrestigeButton(float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    ShowHomePart(ProgressContainer, false);
    ShowHomePart(SkullIconsContainer, false);
    PlayHomeSound("MultCagePopUpDisappear");
    Platform::GameObject* button = PrestigeButton.Get();
    if (button == nullptr) co_return;
    // Not pressed while it lands: the touch comes back as it settles.
    SetHomeButtonTouchable(button, false);
    button->SetActive(true);
    // It lands from far above its place, then settles with a small bounce.
    Platform::Transform& transform = button->GetTransform();
    transform.SetLocalScale({15.0f, 15.0f, 15.0f});
    // The completion below looks the button up again through this reference, as it may be gone by
    // then.
    Platform::ObjectRef<Platform::GameObject> target(button);
    Platform::Tweening::TransformTweens::Scale(&transform, Platform::Vector3(1.0f, 1.0f, 1.0f), 0.15f)
        .SetEase(Platform::Tweening::Ease::InQuad)
        .SetLink(button)
        .OnComplete([target] {
            if (Platform::GameObject* b = target.Get()) {
                PlayHomeSound("ClickMap");
                SetHomeButtonTouchable(b, true);
                b->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
                Platform::Tweening::TransformTweens::Scale(&b->GetTransform(), Platform::Vector3(1.0f, 1.0f, 1.0f), 0.1f).SetLink(b);
            }
        });
    // The coroutine is done, so there is nothing left for StartClosingPanel or Setup to stop; the
    // tweens run on by themselves, linked to the button.
    _highlight = {};
}

// Fills the championship column: name, league, skulls and progress bar. The bar takes the skulls'
// colour, so the league decides both.
void MultiplayerHomePanel::UpdateChampionshipInfos(const POCO::Multiplayer::MultiplayerData& data) {
    if (Platform::UI::Label* name = PlayerNameLabel.Get()) {
        if (const Players::Player* player = HomePlayer()) name->SetPlayerText(player->Name);
    }
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    const int skullsPerLeague = config != nullptr ? config->MaxSkullsPerLeague : 0;
    // Without the leagues' rank size there is no name or skull to work out (the rank divides by it).
    if (skullsPerLeague > 0) {
        if (Localization::LocalizeLabel* league = LeagueNameLabel.Get()) {
            if (Localization::LabelGroup* group = league->Group.Get()) MultiplayerUIUtils::SetupLeagueTierLabelGroup(*group, data.League);
            league->SetLabelKey(LeagueUtil::GetLeagueNameKey(data.League, skullsPerLeague), "{0}");
        }
        const int skulls = ::SharedUtil::Multiplayer::SharedLeagueUtil::GetSkullsByLeague(data.League, skullsPerLeague);
        const int icons = static_cast<int>(RarityIcons.size());
        const Platform::Color colour = MultiplayerUIUtils::GetSkullColor(data.League);
        for (int i = 0; i < icons; ++i) {
            if (Platform::UI::Sprite* icon = RarityIcons[static_cast<std::size_t>(i)].Get()) {
                // Both outcomes are set, so icons left over from a higher league go dark as well.
                icon->GetGameObject()->SetActive(SkullShown(i, icons, skulls));
                icon->SetColor(colour);
            }
        }
        if (Platform::UI::Sprite* bar = LeagueProgressBar.Get()) bar->SetColor(colour);
    }
    // At the top there is no next league to measure against: the bar is full, a fixed text
    // replaces the numbers and the reward button goes.
    if (LeagueUtil::PlayerWithMaxLeague()) {
        ShowHomePart(LeagueRewardButton, false);
        if (Platform::UI::Sprite* bar = LeagueProgressBar.Get()) bar->SetWidth(LeagueProgressBarMaxWidth);
        if (Localization::LocalizeLabel* label = LeagueProgressLabel.Get()) label->SetLabelKey(MaxLeagueKey);
    } else {
        // Used for both bar and text, so 30 experience of 120 reads 30/120 over a quarter-full
        // bar. The bar stops at its full width, but the text shows the numbers as they are.
        const int threshold = LeagueUtil::GetExperienceToNextLeague(data.League);
        if (Platform::UI::Sprite* bar = LeagueProgressBar.Get()) bar->SetWidth(ProgressBarWidth(data.Experience, threshold, LeagueProgressBarMaxWidth));
        if (Localization::LocalizeLabel* label = LeagueProgressLabel.Get()) {
            label->AddParams({std::to_string(data.Experience), std::to_string(threshold)});
            label->SetLabelValue(std::to_string(data.Experience) + "/" + std::to_string(threshold), "{0}");
        }
    }
    // The championship waits for its tutorial: dimmed and its fight button off, quick play untouched.
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // With no tutorial progress registered the championship counts as open.
    const bool championshipOpen = tutorials == nullptr || tutorials->HasBeenPlayedMultiplayer(static_cast<int>(POCO::Multiplayer::Tutorial::Championship));
    if (!championshipOpen) {
        SetupDisableData(ChampionshipContainer.Get(), ChampionshipDisableData);
        DisableContainer(ChampionshipDisableData, false);
        if (UI::UIButtonEnhanced* fight = ChampionshipFightButton.Get()) fight->DisableBehaviour(false, {});
    }
}

// Fills the quick play column: the win streak, the wins towards the next chest, and the warning
// that the last match found no empty chest slot.
void MultiplayerHomePanel::UpdateQuickplayInfos(const POCO::Multiplayer::MultiplayerData& data) {
    if (Localization::LocalizeLabel* streak = StreakAmountLabel.Get()) streak->SetLabelValue(std::to_string(data.WinStreak), "{0}");
    // Two wins light markers 0 and 1. Wins beyond the number of markers are not shown, and Setup
    // has put all markers out beforehand.
    for (int i = 0; i < data.WinsToChest && static_cast<std::size_t>(i) < VictoriesToChestMarkers.size(); ++i) {
        if (UIMarkerComponent* marker = VictoriesToChestMarkers[static_cast<std::size_t>(i)].Get()) marker->Enable();
    }
    const auto& last = MultiplayerGameplayManager::LastQuickplayResult;
    if (last == nullptr || !_canPlayAnimation) return;
    // The full-slots warning blinks once in the panel's life.
    _canPlayAnimation = false;
    UIMarkerComponent* marker = ErrorMarker.Get();
    Platform::UI::Sprite* sprite = marker != nullptr ? marker->Marker.Get() : nullptr;
    if (!last->NoEmptyChestSlots || sprite == nullptr) return;
    marker->Disable();
    Platform::ObjectRef<Platform::UI::Sprite> blink(sprite);
    // After half a second it fades to 0.8 in 0.2 seconds, holds for 0.2, and fades out in 0.6:
    // about 1.5 seconds in all. The second fade looks the sprite up again, as it may have gone in
    // between.
    Platform::UI::WidgetTweens::Alpha(sprite, 0.8f, 0.2f).SetDelay(0.5f).SetLink(sprite->GetGameObject()).OnComplete([blink] {
        if (Platform::UI::Sprite* s = blink.Get()) Platform::UI::WidgetTweens::Alpha(s, 0.0f, 0.6f).SetDelay(0.2f).SetLink(s->GetGameObject());
    });
}

// The groups are ordered by team size, starting at one: a team of 3 takes index 2. Null for an
// empty team or one larger than the layout provides for.
Utils::PlaceholdersGroupReferences* MultiplayerHomePanel::GetMinionsPlaceholdersGroupByAmount(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > MinionsTeamPlaceholders.size()) return nullptr;
    return MinionsTeamPlaceholders[static_cast<std::size_t>(n - 1)].Get();
}

// Replaces the models on show with those of the equipped team. Only minions the inventory can find
// are counted, and that count picks the placeholder group, so a team of 4 with one missing is laid
// out as 3.
void MultiplayerHomePanel::SpawnEquippedTeam() {
    const ItemFormation* team = GetPlayerEquippedTeam();
    if (team == nullptr) return;
    // Read without checks because GetPlayerEquippedTeam returned a team, which it does only when
    // player and inventory exist.
    const MultiplayerInventory& inventory = *HomePlayer()->MultiplayerInventory;
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> minions;
    for (const InventoryItem& item : team->Minions) {
        if (item.Type != POCO::Multiplayer::ClassType::MINION) continue;
        if (auto minion = inventory.GetMinion(item)) minions.push_back(std::move(minion));
    }
    // Leaves before the removal below, so models already standing are kept when there is nothing
    // to replace them with.
    if (minions.empty()) return;
    RemoveLoadedMinions();
    Utils::PlaceholdersGroupReferences* group = GetMinionsPlaceholdersGroupByAmount(static_cast<int>(minions.size()));
    if (group == nullptr) {
        Platform::Debug::LogError("mode home: no placeholders for a team of " + std::to_string(minions.size()));
        return;
    }
    for (std::size_t i = 0; i < minions.size() && i < group->Placeholders.size(); ++i) {
        // The present count travels with the request, and PlaceModel compares it after its wait.
        StartCoroutine(PlaceModel(group->Placeholders[i], minions[i]->ModelId, GlobalLoadCount));
    }
}

// Its parameters are taken by value because it runs on after the caller has returned; references
// into the caller's lists could be dead by the time it resumes.
Platform::Task MultiplayerHomePanel::PlaceModel(Platform::ObjectRef<Platform::Transform> placeholder, int modelId, int loadCount) {
    // The models bundle answers on a later frame.
    co_yield nullptr;
    const Platform::SceneTemplate* model = MultiplayerPool::GetModel(modelId);
    // A model of an earlier opening, or one whose place is gone, is not placed.
    if (model == nullptr || loadCount != GlobalLoadCount || placeholder.Get() == nullptr) co_return;
    Platform::GameObject* instance = model->Instantiate(placeholder.Get());
    // The models bundle keeps its templates dormant; the home's model is shown.
    instance->SetActive(true);
    // Recorded so that RemoveLoadedMinions can destroy it; a model missing from this list would
    // stay behind after closing.
    _minionsInstances.emplace_back(instance);
}

// Models already gone are skipped. The list is cleared in any case, so a second call does nothing.
void MultiplayerHomePanel::RemoveLoadedMinions() {
    for (const auto& model : _minionsInstances) {
        if (Platform::GameObject* m = model.Get()) Platform::Object::Destroy(m);
    }
    _minionsInstances.clear();
}

void MultiplayerHomePanel::OnQuickplayPlayButton() {
    // A press during a screen change is ignored, so it cannot start a match on top of it.
    if (MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    MultiplayerGameplayUtil::PlayGame(GameType::QUICK_PLAY);
}

void MultiplayerHomePanel::OnChampionshipPlayButton() {
    if (MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    // The championship is started as the TOURNAMENT game type.
    MultiplayerGameplayUtil::PlayGame(GameType::TOURNAMENT);
}

void MultiplayerHomePanel::OnEditTeamButton() {
    if (MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (root == nullptr) return;
    // Removed before the inventory opens over the home, so the models do not stand behind it.
    RemoveLoadedMinions();
    // The screen is blocked for the transition; the opened inventory lifts it. A running tutorial
    // keeps the screen's input to itself.
    const UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    const bool block = tutorials == nullptr || !tutorials->TutorialRunning();
    if (block) UI::ScreenBlockerUtil::Activate();
    if (!root->OpenSubstate(UI::CVUIPanelType::Multiplayer_InventoryState)) {
        Platform::Debug::Log("mode home: no team inventory to open");
        // Only a block set here is lifted. With no inventory opened, nothing else would lift it
        // and the screen would stay blocked.
        if (block) UI::ScreenBlockerUtil::Deactivate();
    }
}

void MultiplayerHomePanel::OnLeagueRewardButton() {
    if (MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    const Players::Player* player = HomePlayer();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (player == nullptr || player->MultiplayerData == nullptr || popups == nullptr) return;
    // The popup is about the next league: a player in league 4 opens it only when league 5 has a
    // reward.
    if (!LeagueUtil::HasLeagueReward(player->MultiplayerData->League + 1)) {
        Platform::Debug::Log("mode home: the league rewards name nothing for league " + std::to_string(player->MultiplayerData->League + 1));
        return;
    }
    popups->OpenLeagueRewardPopup(nullptr);
}

namespace {
std::string Text(const char* key) { return Localization::LocalizationUtil::MainTableText(key); }

// The way back does nothing while a reset runs: it only puts itself back, and goes once the reset has
// been answered (even when the home went meanwhile).
void SwallowBack() {
    if (!MultiplayerHomePanel::ResetRunning) return;
    UI::CVUIBackButton::AddCustomAction(MultiplayerHomePanel::ResetBackActionKey, [] { SwallowBack(); });
}
}  // namespace

// The reward for the step the player is about to take, looked up by the prestige held now, not the
// one to be reached. Null without a player record, without the rewards table, or when the table
// returns none.
const POCO::Multiplayer::PrestigeChestConfig* MultiplayerHomePanel::GetNextPrestigeReward() {
    const Players::Player* player = HomePlayer();
    if (player == nullptr || player->MultiplayerData == nullptr) return nullptr;
    // The table is put in the cache on first need, then read from there.
    if (Util::Alias::Get<PrestigeRewardsAsset>() == nullptr) Util::Alias::Cache<PrestigeRewardsAsset>();
    const auto rewards = Util::Alias::Get<PrestigeRewardsAsset>();
    return rewards != nullptr ? rewards->RewardFor(player->MultiplayerData->Prestige) : nullptr;
}

// Asks twice before a reset: a yes to the warning opens the are-you-sure popup, and only a yes
// there calls StartResetProcess. It does nothing while this home's own reset is under way.
void MultiplayerHomePanel::Handle_ClickPrestigeButton() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    const Players::Player* player = HomePlayer();
    if (_hasJustReset || popups == nullptr || player == nullptr || player->MultiplayerData == nullptr || MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    const int next = player->MultiplayerData->Prestige + 1;
    // The warning keeps its own copy of the reward as it fills.
    const POCO::Multiplayer::PrestigeChestConfig* reward = GetNextPrestigeReward();
    std::optional<POCO::Multiplayer::PrestigeChestConfig> shown;
    if (reward != nullptr) shown = *reward;
    Platform::ObjectRef<MultiplayerHomePanel> self(this);
    popups->OpenPrestigeWarningPopup(
        [self](bool yes, UI::GenericConfirmationPopup* warning) {
            // Seen once: the button is not highlighted again.
            Platform::PlayerPrefs::SetInt(HighlightPrestigeKey, 1);
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            if (handler == nullptr) return;
            // The next question needs a home to run the reset; if it has gone, the warning only
            // closes.
            if (yes && self.Get() != nullptr) {
                handler->OpenMultiplayerConfirmationPopup(
                    [self](bool sure, UI::GenericConfirmationPopup* confirmation) {
                        if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(confirmation);
                        if (MultiplayerHomePanel* home = self.Get(); home != nullptr && sure) home->StartResetProcess();
                    },
                    Text("PrestigeTitleKey"), Text("PrestigeAreYouSureKey"), Text("GenericYes"), Text("GenericNo"));
            }
            // Reached with yes and no alike; on a yes the second question is already open by now.
            handler->ClosePopup(warning);
        },
        next, UI::PopupFill::For<GUI::Panels::PrestigeWarningPopup>([next, shown](GUI::Panels::PrestigeWarningPopup& warning) {
            // Points at the copy held by this callback, or null when there is no reward to show.
            warning.SetInfo(next, shown ? &*shown : nullptr);
        }));
}

// Puts the covering panel up with its sprite at the given alpha, as the starting point for a fade.
void MultiplayerHomePanel::ShowBlackScreen(float alpha) {
    ShowHomePart(BlackScreenPanel, true);
    if (Platform::UI::Sprite* black = BlackScreen.Get()) {
        // A fade still running would go on writing over the alpha set next.
        Platform::Tweening::Tweens::Kill(black);
        black->SetAlpha(alpha);
    }
}

// First step of the reset after both confirmations: it raises the flags, takes over the way back,
// fades to black and then sends the request. A second call while _hasJustReset is set does
// nothing.
void MultiplayerHomePanel::StartResetProcess() {
    if (Players::PlayerHandler::Instance() == nullptr || _hasJustReset) return;
    // The offer counts as new again, so the next prestige button lands with its highlight.
    Platform::PlayerPrefs::DeleteKey(HighlightPrestigeKey);
    _hasJustReset = true;
    // Must be set before SwallowBack, which returns without taking the way back when no reset is
    // running.
    ResetRunning = true;
    SwallowBack();
    ShowBlackScreen(BlackScreenClearAlpha);
    Platform::UI::Sprite* black = BlackScreen.Get();
    // With no sprite there is no fade whose end could send the request, so it goes at once.
    if (black == nullptr) {
        SendReset();
        return;
    }
    // The request goes once the screen is black.
    const Platform::ObjectRef<MultiplayerHomePanel> self(this);
    Platform::UI::WidgetTweens::Alpha(black, 1.0f, BlackScreenFadeSeconds).SetLink(black->GetGameObject()).OnComplete([self] {
        if (MultiplayerHomePanel* home = self.Get()) home->SendReset();
    });
}

// Asks the server for the reset and takes the answer into the player's record, then passes on to
// ResetAnswered if the home still stands. Without a player handler the reset ends here and the
// screen is given back.
void MultiplayerHomePanel::SendReset() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) {
        EndReset();
        return;
    }
    Platform::ObjectRef<MultiplayerHomePanel> self(this);
    handler->ResetProgression([self](const std::shared_ptr<POCO::Multiplayer::ResetResult>& answer) {
        // The server has reset the mode: the player's record follows whether or not the home is still up.
        Players::Player* player = HomePlayer();
        if (answer == nullptr || answer->MultiplayerData == nullptr || player == nullptr) return;
        // The new record goes in first, since the inventory below is built from it.
        player->MultiplayerData = answer->MultiplayerData;
        // The old record's new-item badges go with it.
        if (IMultiplayerBadges* badges = IMultiplayerBadges::Current) badges->RemoveAllItemBadges();
        if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current) {
            // The inventory is replaced before the chest's contents are added; the other way round
            // they would go into the old one and be lost with it.
            player->MultiplayerInventory = rewards->GetMultiplayerMinions(player->MultiplayerData);
            if (answer->Chest != nullptr) {
                MultiplayerUtils::AddMinions(answer->Chest->Minions);
                MultiplayerUtils::AddFormations(answer->Chest->Formations);
                // Sorted after both additions, so the new minions and formations are placed among
                // the rest.
                MultiplayerUtils::ReoderInventory();
                // The server credited the chest's rubies: the purse shows them now, not at the next load.
                rewards->GiveChestCurrencies(*answer->Chest);
            }
        }
        if (MultiplayerHomePanel* home = self.Get()) home->ResetAnswered(player->MultiplayerData->Prestige, answer->Chest);
    });
}

// Rebuilds the home behind the black screen, then fades it clear and opens the prestige-up popup.
void MultiplayerHomePanel::ResetAnswered(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest) {
    RemoveLoadedMinions();
    // The previous number until the emblem of the prestige reached lands on it.
    Setup(prestige - 1, 2.5f);
    Platform::UI::Sprite* black = BlackScreen.Get();
    if (black == nullptr) {
        OpenPrestigeReached(prestige, std::move(chest));
        return;
    }
    const Platform::ObjectRef<MultiplayerHomePanel> self(this);
    Platform::UI::WidgetTweens::Alpha(black, BlackScreenClearAlpha, BlackScreenFadeSeconds)
        .SetLink(black->GetGameObject())
        .OnComplete([self, prestige, chest] {
            if (MultiplayerHomePanel* home = self.Get()) home->OpenPrestigeReached(prestige, chest);
        });
}

// Shows the popup for the prestige reached and, when it is answered, sends its emblem to the
// home's badge. Without a popup handler it goes straight on to PrestigeArrived.
void MultiplayerHomePanel::OpenPrestigeReached(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest) {
    // The prestige-up popup takes the way back while it is up.
    UI::CVUIBackButton::ClearAllCustomActions();
    ShowHomePart(BlackScreenPanel, false);
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        PrestigeArrived(prestige, std::move(chest));
        return;
    }
    const Platform::ObjectRef<MultiplayerHomePanel> self(this);
    popups->OpenPrestigeUpPopup(
        [self, prestige, chest](bool, UI::GenericConfirmationPopup* popup) {
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            MultiplayerHomePanel* home = self.Get();
            auto* up = dynamic_cast<GUI::Panels::PrestigeUpPopup*>(popup);
            // With no home there is no badge to fly to and nothing to carry on with, so the popup
            // just closes.
            if (home == nullptr) {
                if (handler != nullptr) handler->ClosePopup(popup);
                return;
            }
            home->ShowBlackScreen(BlackScreenClearAlpha);
            // The way back was released for the popup and is taken again for the rest of the
            // chain. This works because ResetRunning stays set throughout.
            SwallowBack();
            const auto arrived = [self, prestige, chest] {
                if (MultiplayerHomePanel* h = self.Get()) h->PrestigeArrived(prestige, chest);
            };
            Platform::GameObject* badge = home->PrestigeContainer.Get();
            if (up != nullptr) {
                // Handed the badge's transform as the target, or null without a badge; arrived
                // carries the reset on.
                up->Close(badge != nullptr ? &badge->GetTransform() : nullptr, arrived);
            } else {
                // A popup of another type has no emblem to send, so the next step runs directly.
                arrived();
            }
            if (handler != nullptr) handler->ClosePopup(popup);
        },
        UI::PopupFill::For<GUI::Panels::PrestigeUpPopup>([prestige](GUI::Panels::PrestigeUpPopup& up) { up.Setup(prestige); }));
}

// Writes the new number, lets label and badge settle from 1.35 times their size, and then starts
// the chest.
void MultiplayerHomePanel::PrestigeArrived(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest) {
    _hasJustReset = false;
    Platform::GameObject* badge = PrestigeContainer.Get();
    // Asked with false, so a first prestige, hidden since the reset, now appears.
    ShowHomePart(PrestigeContainer, CanShowPrestigeContainer(prestige, false));
    Platform::UI::Label* label = PrestigeLabel.Get();
    if (label != nullptr) {
        label->SetText(std::to_string(prestige));
        label->GetGameObject()->GetTransform().SetLocalScale(Platform::Vector3(1.35f, 1.35f, 1.35f));
        Platform::Tweening::TransformTweens::Scale(&label->GetGameObject()->GetTransform(), 1.0f, PrestigeShownSeconds).SetLink(label->GetGameObject());
    }
    auto* widget = badge != nullptr ? badge->GetComponent<Platform::UI::Widget>() : nullptr;
    // There is no badge fade to wait for, so the chest follows at once.
    if (badge == nullptr || widget == nullptr) {
        StartCoroutine(OpenResetChest(std::move(chest)));
        return;
    }
    // Landed bright and large, it settles.
    badge->GetTransform().SetLocalScale(Platform::Vector3(1.35f, 1.35f, 1.35f));
    Platform::Tweening::TransformTweens::Scale(&badge->GetTransform(), 1.0f, PrestigeShownSeconds).SetLink(badge);
    widget->SetAlpha(3.5f);
    const Platform::ObjectRef<MultiplayerHomePanel> self(this);
    // The chest waits for the end of this fade; tying it to the tween keeps the two from
    // overlapping.
    Platform::UI::WidgetTweens::Alpha(widget, 1.0f, PrestigeShownSeconds).SetLink(badge).OnComplete([self, chest] {
        if (MultiplayerHomePanel* home = self.Get()) home->StartCoroutine(home->OpenResetChest(chest));
    });
}

// Last step of the reset: after a short pause it opens the chest, then the rewards popup, and
// hands the screen back through EndReset. With no chest in the answer, or without the services to
// show one, it ends the reset at once.
Platform::Task MultiplayerHomePanel::OpenResetChest(std::shared_ptr<POCO::Multiplayer::ChestContent> chest) {
    IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (chest == nullptr || services == nullptr || popups == nullptr) {
        EndReset();
        co_return;
    }
    co_yield Platform::WaitForSeconds{ResetChestDelaySeconds};
    // Fetched again, because the handler may have gone during the wait.
    popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        EndReset();
        co_return;
    }
    const Platform::ObjectRef<MultiplayerHomePanel> self(this);
    popups->OpenMultiplayerChestOpeningPopup(
        [self, chest](bool, UI::GenericConfirmationPopup* opening) {
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            if (handler != nullptr) {
                handler->ClosePopup(opening);
                // The rewards popup holds the chest through its shared pointer, so the contents
                // outlive this coroutine and the home.
                handler->OpenMultiplayerRewardsPopup(
                    [](bool, UI::GenericConfirmationPopup* rewards) {
                        if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(rewards);
                    },
                    UI::PopupFill::For<GUI::Panels::MultiplayerRewardPopup>([chest](GUI::Panels::MultiplayerRewardPopup& shown) { shown.Setup(chest); }));
            }
            // The reset ends as the rewards popup opens, not when it closes; that popup needs
            // nothing more from the home.
            if (MultiplayerHomePanel* home = self.Get()) home->EndReset();
        },
        services->ChestOpening(chest, ResetChestModel));
}

// Gives the screen back: both flags down, the way back free and the black panel hidden.
// ResetRunning goes down first, so a SwallowBack that still runs does not put itself back.
void MultiplayerHomePanel::EndReset() {
    ResetRunning = false;
    _hasJustReset = false;
    UI::CVUIBackButton::ClearAllCustomActions();
    ShowHomePart(BlackScreenPanel, false);
}

void MultiplayerHomePanel::OnDestroy() {
    // A home gone mid-reset leaves the way back open: its screens will not end the reset.
    if (ResetRunning && _hasJustReset) ResetRunning = false;
    BasePanel::OnDestroy();
}

}  // namespace Corvane::Multiplayer
