/*
 * Drives one row of the achievement panel, from showing an entry to paying its reward. Set copies
 * the entry, asks for its icon, works out progress and rewards, and starts the bar's fill, at once
 * or when the row is first drawn. When the fill ends, a completed entry swaps its percentage for
 * the collect button. A click sends a request, and the reply credits the player and hands the row
 * back to the panel. Tweens and the icon callback reach the row through an ObjectRef and check it
 * first, since the row may be gone by then.
 */
#include "meta/achievements/AchievementItem.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TextFormat.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementPanel.h"
#include "meta/achievements/IAchievementBadges.h"
#include "meta/events/TimedEventUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "player/platform/CVAnalytics.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Achievements {

namespace {

using Localization::LocalizationUtil;
using Platform::Tweening::Tweens;

// Both the length of each pip tween and the gap between the starts of neighbouring pips.
constexpr float PipSeconds = 0.2f;

// A reference that resolves to nothing is skipped, so a row may lack some of its widgets.
void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(active);
}

void SetAlpha(const Platform::ObjectRef<Platform::UI::Label>& label, float alpha) {
    if (Platform::UI::Label* widget = label.Get()) widget->SetAlpha(alpha);
}

// Turns a fraction into a percentage with one decimal: 0.5 gives "50.0%".
std::string Percent(float value) { return Platform::Format::Fixed(value * 100.0f, 1) + "%"; }

// The reward widget shows "+amount" when the entry pays that reward at all.
void ShowReward(const Platform::ObjectRef<Platform::GameObject>& widget, const Platform::ObjectRef<Platform::UI::Label>& text,
                int authored, int amount) {
    // Visibility follows the authored amount while the text shows the amount with bonus: 100
    // authored and 120 to give shows "+120".
    SetActive(widget, authored >= 1);
    if (Platform::UI::Label* label = text.Get()) label->SetText("+" + std::to_string(amount));
}

}  // namespace

void AchievementItem::Awake() {
    // Taken before any fill changes the width, because ShowFill scales from this full size each
    // time.
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) _originalProgressXSize = bar->Width();
    const Platform::GameObject* button = CollectButton.Get();
    if (auto* enhanced = button != nullptr ? button->GetComponent<UI::UIButtonEnhanced>() : nullptr) {
        enhanced->onClick.Subscribe([self = Platform::ObjectRef<AchievementItem>(this)] {
            if (AchievementItem* row = self.Get()) row->Collect();
        });
    }
}

void AchievementItem::OnEnable() {
    Events::TimedEventUtil::OnEventChange.Register({this, &AchievementItem::SetRewards});
    LocalizationUtil::OnLanguageChanged.Register({this, &AchievementItem::UpdateLabelText});
}

// Mirrors OnEnable entry for entry; both events hold a plain pointer to the row, so a registration
// left behind would outlive it.
void AchievementItem::OnDisable() {
    Events::TimedEventUtil::OnEventChange.Unregister({this, &AchievementItem::SetRewards});
    LocalizationUtil::OnLanguageChanged.Unregister({this, &AchievementItem::UpdateLabelText});
}

void AchievementItem::OnDestroy() { Unsubscribe(); }

// Runs on destruction and on panel close. The flag makes a second call harmless and lets a later
// Set hook the panel again.
void AchievementItem::Unsubscribe() {
    if (AchievementPanel* panel = Panel.Get(); panel != nullptr && _panelHooked) {
        panel->OnPanelClose.Unregister({this, &AchievementItem::OnPanelClose});
    }
    _panelHooked = false;
}

// Points a cloned row at its own widgets instead of those of the row it was copied from. Panel is
// not mapped here. A new widget reference has to be added to this list.
void AchievementItem::RemapReferences(const Platform::CloneMap& map) {
    NotificationIcon = map.Map(NotificationIcon);
    Icon = map.Map(Icon);
    ProgressionBar = map.Map(ProgressionBar);
    for (auto& pip : AchievementProgression) pip = map.Map(pip);
    CollectButton = map.Map(CollectButton);
    Title = map.Map(Title);
    Description = map.Map(Description);
    Progression = map.Map(Progression);
    GoldReward = map.Map(GoldReward);
    GoldRewardTxt = map.Map(GoldRewardTxt);
    RubyReward = map.Map(RubyReward);
    RubyRewardTxt = map.Map(RubyRewardTxt);
    VipPointsReward = map.Map(VipPointsReward);
    VipPointsRewardTxt = map.Map(VipPointsRewardTxt);
    CollectGfx = map.Map(CollectGfx);
    MainSprite = map.Map(MainSprite);
}

// Names compared as text put the most advanced entries first: progress 0.75 gives "0.250: " and
// the title, a finished one "0.000: ". The title is the untranslated key, so the order does not
// depend on the language.
std::string AchievementItem::OrderName() const {
    return Util::TextFormat::FormatOrAsIs("{0}: {1}", {Platform::Format::Fixed(1.0f - _progression, 3), Achievement.Title});
}

void AchievementItem::Set(const AchievementInfo& achievement) {
    if (Platform::UI::Sprite* sprite = MainSprite.Get()) sprite->SetAlpha(1.0f);
    _collected = false;
    // Setting the same entry again keeps its icon; a new request is made for the first entry,
    // another id, or after OnPanelClose has emptied the texture name.
    if (!_hasEntry || _loadedTexture.empty() || _lastId != achievement.Id) {
        const Platform::ObjectRef<AchievementItem> self(this);
        const int id = achievement.Id;
        // Without the pictures' service the icon stays empty.
        Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
        if (textures != nullptr) textures->LoadTexture(AchievementsBundle, achievement.SpritePath, [self, id](const std::string& texture) {
            AchievementItem* row = self.Get();
            // A row set to another entry meanwhile keeps that entry's icon.
            if (row == nullptr || row->Achievement.Id != id) return;
            row->_loadedTexture = texture;
            if (Platform::UI::Texture* icon = row->Icon.Get()) icon->TextureName = texture;
        });
    }
    Achievement = achievement;
    _hasEntry = true;
    _lastId = achievement.Id;
    // Set can run many times on one row, so the flag keeps the close handler registered once.
    if (AchievementPanel* panel = Panel.Get(); panel != nullptr && !_panelHooked) {
        panel->OnPanelClose.Register({this, &AchievementItem::OnPanelClose});
        _panelHooked = true;
    }
    if (Platform::UI::Texture* icon = Icon.Get()) icon->TextureName = _loadedTexture;
    UpdateLabelText();

    const AchievementManager* manager = AchievementManager::Instance();
    _progression = manager != nullptr ? manager->GetAchievementProgression(Achievement, _bossIds, _bossProgression) : 0.0f;
    // Has to be settled before the fill starts, since the end of the animation reads it to choose
    // between percentage and button.
    _completed = _progression >= 1.0f;
    // Hidden even for a completed entry; ShowCompletion brings it back when the fill has finished.
    SetActive(CollectButton, false);
    SetAlpha(Progression, 1.0f);
    FillWhenDrawn();

    if (IAchievementBadges* badges = IAchievementBadges::Current) badges->ShowOn(NotificationIcon.Get(), Achievement.Id);
    // The amounts are worked out once here; the labels show them and Collected gives these same
    // numbers.
    _softCurrencyToGive = Units::Items::ValuesUtil::GetSoftCurrencyWithBonus(Achievement.SoftCurrencyReward, true);
    _hardCurrencyToGive = Units::Items::ValuesUtil::GetHardCurrencyWithBonus(Achievement.HardCurrencyReward);
    _vipPointsToGive = Units::Items::ValuesUtil::GetVipPointsWithBonus(Achievement.VipPointsReward);
    SetRewards();
    SetActive(CollectGfx, false);
}

// Replays the fill of the current entry from zero without reading the entry or its progress again.
void AchievementItem::Set() { SetProgression(); }

void AchievementItem::SetRewards() {
    // The event can arrive before the row has been given an entry.
    if (!_hasEntry) return;
    ShowReward(GoldReward, GoldRewardTxt, Achievement.SoftCurrencyReward, _softCurrencyToGive);
    ShowReward(RubyReward, RubyRewardTxt, Achievement.HardCurrencyReward, _hardCurrencyToGive);
    ShowReward(VipPointsReward, VipPointsRewardTxt, Achievement.VipPointsReward, _vipPointsToGive);
}

void AchievementItem::UpdateLabelText() {
    if (!_hasEntry) return;
    // A key the table lacks shows the default text rather than failing the row.
    if (Localization::LocalizeLabel* title = Title.Get()) {
        title->SetLabelValue(Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(Achievement.Title), {}), "{0}");
    }
    if (Localization::LocalizeLabel* description = Description.Get()) {
        std::string text = LocalizationUtil::GetLocalizedText(Achievement.Description);
        // Only the first required value is used: "Win {0} fights" with 25 and 50 becomes "Win 25
        // fights". A text without the placeholder, or an entry without values, stays as it is.
        if (text.find("{0}") != std::string::npos && !Achievement.ValueRequired.empty()) {
            text = Util::TextFormat::FormatOrAsIs(text, {std::to_string(Achievement.ValueRequired.front())});
        }
        description->SetLabelValue(text, "{0}");
    }
}

// A bar out of view (its label not drawn) starts its fill on the frame it is first drawn.
void AchievementItem::FillWhenDrawn() {
    // Drops a wait left from an earlier entry, so that at most one is pending.
    StopCoroutine(_waitForDrawing);
    _waitForDrawing = {};
    // A hidden row fills when it is revealed.
    if (!IsActiveAndEnabled()) return;
    const Platform::UI::Label* label = Progression.Get();
    // Without a label there is nothing to judge visibility by, so the fill starts at once.
    if (label == nullptr || label->IsVisible()) {
        SetProgression();
        return;
    }
    // The row is passed as a parameter and not captured: a coroutine keeps copies of its
    // parameters, while captures live in the lambda object, which is gone after this statement.
    _waitForDrawing = StartCoroutine([](AchievementItem* row) -> Platform::Task {
        for (;;) {
            const Platform::UI::Sprite* bar = row->ProgressionBar.Get();
            // A missing bar also ends the wait, as it could never become visible.
            if (bar == nullptr || bar->IsVisible()) break;
            co_yield nullptr;
        }
        row->SetProgression();
    }(this));
}

// Rounds the width down to whole units: a bar 150 wide at 0.25 is 37. The label gets the unrounded
// value.
void AchievementItem::ShowFill(float value) {
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) {
        bar->SetWidth(Platform::Mathf::FloorToInt(static_cast<float>(_originalProgressXSize) * value));
    }
    if (Platform::UI::Label* label = Progression.Get()) label->SetText(Percent(value));
}

// The bar and its label follow a value from `from` to `to` over `seconds`; `done` runs on the row at
// the end, unless the row has gone.
void AchievementItem::AnimateFill(float from, float to, float seconds, void (*done)(AchievementItem&)) {
    const Platform::ObjectRef<AchievementItem> self(this);
    // Shows the starting value right away, not only from the first tween step.
    ShowFill(from);
    // Shared by the getter, the setter and the update callback, which all run after this function
    // has returned.
    auto value = std::make_shared<float>(from);
    Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, to, seconds)
        .SetLink(GetGameObject())
        .OnUpdate([self, value] {
            if (AchievementItem* row = self.Get()) row->ShowFill(*value);
        })
        .OnComplete([self, to, done] {
            AchievementItem* row = self.Get();
            if (row == nullptr) return;
            // The end is the target itself, not the last step's arithmetic.
            row->ShowFill(to);
            done(*row);
        });
}

// A full bar takes a second.
void AchievementItem::SetProgression() {
    // The progress serves as target and as duration, so bars fill at the same speed: 0.4 takes 0.4
    // seconds.
    AnimateFill(0.0f, _progression, _progression, [](AchievementItem& row) {
        row.ShowCompletion();
        for (std::size_t i = 0; i < row.AchievementProgression.size(); ++i) {
            const int tier = static_cast<int>(i) + 1;
            // Tiers count from 1 and pips from 0. Level 3 lights pips 0 and 1, and pip 2 too when
            // completed, starting 0, 0.2 and 0.4 seconds after the fill ends.
            if (tier < row.Achievement.Level || (tier == row.Achievement.Level && row._completed)) {
                row.LightPip(i, static_cast<float>(i) * PipSeconds);
            }
        }
    });
}

void AchievementItem::ShowCompletion() {
    SetAlpha(Progression, _completed ? 0.0f : 1.0f);
    SetActive(CollectButton, _completed);
}

// Turns the pip white while it grows to 1.5 times its size, then shrinks it back, 0.4 seconds in
// all after the delay. An index past the row's pips is ignored, so a level may exceed their
// number.
void AchievementItem::LightPip(std::size_t index, float delay) {
    if (index >= AchievementProgression.size()) return;
    Platform::UI::Sprite* pip = AchievementProgression[index].Get();
    if (pip == nullptr) return;
    Platform::UI::WidgetTweens::Colour(pip, Platform::Color::white, PipSeconds).SetDelay(delay).SetLink(pip->GetGameObject());
    Platform::Transform* transform = &pip->GetGameObject()->GetTransform();
    const Platform::ObjectRef<Platform::UI::Sprite> weak(pip);
    Platform::Tweening::TransformTweens::Scale(transform, Platform::Vector3{1.5f, 1.5f, 0.0f}, PipSeconds)
        .SetDelay(delay)
        .SetLink(pip->GetGameObject())
        .OnComplete([weak] {
            if (Platform::UI::Sprite* lit = weak.Get()) {
                Platform::Tweening::TransformTweens::Scale(&lit->GetGameObject()->GetTransform(), Platform::Vector3{1.0f, 1.0f, 1.0f}, PipSeconds)
                    .SetLink(lit->GetGameObject());
            }
        });
}

// Moves the bar from the progress last stored to the current one, where SetProgression starts from
// zero. Without a manager the progress counts as 0.
void AchievementItem::UpdateProgression() {
    const AchievementManager* manager = AchievementManager::Instance();
    const float next = manager != nullptr ? manager->GetAchievementProgression(Achievement) : 0.0f;
    // While an animation runs only the number is stored, so two tweens never drive the bar from
    // here at once.
    if (_updating) {
        _progression = next;
        return;
    }
    const float old = _progression;
    _progression = next;
    // Asks the manager whether the entry can be collected, where Set compares the progress with 1.
    _completed = manager != nullptr && manager->IsAchievementCollectable(Achievement.Id);
    // Raised before the tween starts and lowered by its end callback.
    _updating = true;
    // The animation lasts as long as the change is large, whichever way the progress moved.
    const float seconds = next >= old ? next - old : old - next;
    // Going from 0.4 to 0.7 takes about 0.3 seconds.
    AnimateFill(old, next, seconds, [](AchievementItem& row) {
        row._updating = false;
        if (!row._completed) return;
        row.ShowCompletion();
        // Lights just the pip of the entry's own level, level 2 being index 1. The test keeps
        // level 0 from wrapping round to a huge unsigned index.
        if (row.Achievement.Level >= 1) row.LightPip(static_cast<std::size_t>(row.Achievement.Level - 1), 0.0f);
    });
}

void AchievementItem::Collect() {
    const AchievementPanel* panel = Panel.Get();
    // Ignores clicks while the panel animates, after a first accepted click, and on a row without
    // an entry.
    if ((panel != nullptr && panel->Animating) || _collected || !_hasEntry) return;
    // Set before the request goes out, so a second click while the reply is pending sends nothing;
    // Set clears it for the next entry.
    _collected = true;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Assets::Scripts::Service::PlayerService::Instance()->CollectAchievement(player != nullptr ? player->Id : std::string(), Achievement.Id,
                                                                    Network::Service::RequestCallback<>(this, &AchievementItem::Collected));
}

// Continues Collect as the callback of its request, so the reward is credited here and not at the
// click.
void AchievementItem::Collected() {
    SetActive(CollectGfx, true);
    Analytics::CVAnalytics::CustomEvent("Quests - General", "AchievementCollected", "Id" + std::to_string(Achievement.Id),
                                        Analytics::CVAnalyticsEventType::Design, true);
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        player->CollectedAchievements.push_back(Achievement.Id);
        player->GiveCurrencies(_softCurrencyToGive, _hardCurrencyToGive, 0, 0, 0, "Achievement - Collected", false, false, _vipPointsToGive, 0,
                               0, 0);
    }
    if (AchievementPanel* panel = Panel.Get()) panel->Reconfigure(this);
    if (IAchievementBadges* badges = IAchievementBadges::Current) badges->RemoveAchievementBadge(Achievement.Id);
}

// Blanks the row by making its main sprite transparent and emptying the bar; Set makes the sprite
// visible again and restarts the fill.
void AchievementItem::PrepareToReset() {
    if (Platform::UI::Sprite* sprite = MainSprite.Get()) sprite->SetAlpha(0.0f);
    if (Platform::UI::Label* label = Progression.Get()) {
        label->SetAlpha(1.0f);
        label->SetText("0%");
    }
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) bar->SetWidth(0);
    SetActive(CollectButton, false);
}

void AchievementItem::OnPanelClose() {
    // Set hooks the row to the panel again when it next gets an entry.
    Unsubscribe();
    // The next opening loads the icon again.
    if (!_loadedTexture.empty()) {
        // The empty name is what Set tests, so even the same entry requests its picture again.
        _loadedTexture.clear();
        if (Platform::UI::Texture* icon = Icon.Get()) icon->Clear();
    }
}

}  // namespace Corvane::Achievements
