/*
 * Drives one playthrough's button on the world map, from its setup to the tap that switches the
 * map. The playthrough has to be set before the button is enabled, because enabling without one
 * returns at once and starts neither the dressing nor the countdown. Enabling resets the glow,
 * starts a countdown when the playthrough has a fixed window, and fills in the name and icon a
 * frame later. A tap passes the playthrough's index to the map panel, which does the switch.
 */
#include "screens/map/worldmap/PlaythroughButton.h"

#include "net/records/config/PlaythroughWindowUtil.h"
#include "core/loop/JobManager.h"
#include "meta/ranking/TimerLabelUtil.h"
#include "platform/engine/CloneMap.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/MapPanel.h"

namespace Corvane::GUI::WorldMap {

void PlaythroughButton::Awake() {
    UI::UIPassiveButtonEnhanced* button = UIPassiveButtonEnhanced.Get();
    if (button == nullptr) button = GetGameObject()->GetComponent<UI::UIPassiveButtonEnhanced>();
    // The flag keeps a second Awake from subscribing again, which would run Click twice for one
    // tap.
    if (button == nullptr || _bound) return;
    UIPassiveButtonEnhanced = button;
    _bound = true;
    const Platform::ObjectRef<PlaythroughButton> self(this);
    button->onClick.Subscribe([self] {
        if (PlaythroughButton* playthroughButton = self.Get()) playthroughButton->Click();
    });
}

void PlaythroughButton::OnEnable() {
    if (!_playthrough) return;
    const Platform::ObjectRef<PlaythroughButton> self(this);
    // The wait belongs to the job manager and not to this button, so it can outlast it. The weak
    // handle covers a button destroyed within that frame, and Dress checks the playthrough again
    // for itself.
    Jobs::JobManager::WaitOneFrame([self] {
        if (PlaythroughButton* button = self.Get()) button->Dress();
    });
    SetUnselected();
    const POCO::Playthrough::PlaythroughConfig* config = Players::PlaythroughClientUtil::GetConfig(_playthrough->Index);
    // With no configuration, no limit or a monthly playthrough there is no countdown, but the glow
    // is already reset and the dressing already queued, so such a button still gets its name and
    // icon.
    if (config == nullptr || !config->IsLimited || config->IsMonthly) return;
    // A window whose dates are missing or form none has nothing to count to.
    const auto window = POCO::Playthrough::PlaythroughWindowUtil::FixedWindow(*config);
    if (!window) return;
    TimerLabelConfig.Start = window->first;
    TimerLabelConfig.End = window->second;
    Ranking::TimerLabelUtil::StartEventTimer(TimerLabelConfig);
}

void PlaythroughButton::Dress() {
    if (!_playthrough) return;
    if (Platform::UI::Label* timer = TimerLabelConfig.References.Label.Get()) timer->SetText(std::string());
    if (Localization::LocalizeLabel* name = LabelName.Get()) name->SetLabelKey(_playthrough->NameKey, "{0}");
    if (Localization::LocalizeLabel* shadow = LabelNameShadow.Get()) shadow->SetLabelKey(_playthrough->NameKey, "{0}");
    if (Platform::UI::Sprite* icon = Sprite.Get()) icon->SpriteName = _playthrough->IconName;
}

void PlaythroughButton::OnDisable() { Ranking::TimerLabelUtil::Stop(TimerLabelConfig); }

void PlaythroughButton::OnDestroy() { Ranking::TimerLabelUtil::Stop(TimerLabelConfig); }

void PlaythroughButton::SetSelected() {
    if (Platform::GameObject* glow = Glow.Get()) glow->SetActive(true);
    if (UI::UIPassiveButtonEnhanced* button = UIPassiveButtonEnhanced.Get()) button->SetSelected();
}

void PlaythroughButton::SetUnselected() {
    if (Platform::GameObject* glow = Glow.Get()) glow->SetActive(false);
    if (UI::UIPassiveButtonEnhanced* button = UIPassiveButtonEnhanced.Get()) button->SetUnselected();
}

void PlaythroughButton::Click() {
    MapPanel* panel = MapPanel::Instance();
    // Choosing the playthrough already on the map changes nothing: with index 2 shown, a tap on
    // the button of index 2 returns here.
    if (panel == nullptr || !_playthrough || panel->CurrentPlaythroughIndex == _playthrough->Index) return;
    panel->ChangePlaythrough(_playthrough->Index);
}

// Stops the countdown as well as blocking the button. Enabling the button again leaves the blocker
// as it is.
void PlaythroughButton::PlaythroughFinished() {
    if (Platform::GameObject* blocker = Blocker.Get()) blocker->SetActive(true);
    Ranking::TimerLabelUtil::Stop(TimerLabelConfig);
    SetUnselected();
}

// Points each reference at the copy's own counterpart; otherwise the copy would write its name,
// icon and glow onto the original.
void PlaythroughButton::RemapReferences(const Platform::CloneMap& map) {
    UIPassiveButtonEnhanced = map.Map(UIPassiveButtonEnhanced);
    LabelName = map.Map(LabelName);
    LabelNameShadow = map.Map(LabelNameShadow);
    Glow = map.Map(Glow);
    Sprite = map.Map(Sprite);
    Blocker = map.Map(Blocker);
    TimerLabelConfig.References.LabelHolder = map.Map(TimerLabelConfig.References.LabelHolder);
    TimerLabelConfig.References.Label = map.Map(TimerLabelConfig.References.Label);
    // A copy never owns the original's countdown, nor its bound click.
    TimerLabelConfig.UpdateTimerTask = {};
    _bound = false;
}

}  // namespace Corvane::GUI::WorldMap
