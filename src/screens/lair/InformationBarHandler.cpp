/*
 * Keeps the lair's top bar in step with the player and the current boss. Change events write
 * strings, fills and widths into plain fields, partly through tweens and queued coroutines, and
 * LateUpdate copies the texts and bar sizes to the widgets. Subscribe chooses the boss whose
 * events are heard and holds it in _subscribedBoss, which most boss methods read, so it has to run
 * before they are of use. UpdateBoss switches to another boss by sliding the boss area out and in
 * again. The purchase and rename methods run through popups, with flags that stop a second one
 * from opening meanwhile.
 */
#include "screens/lair/InformationBarHandler.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "items/bosses/IMenuEffectPlayer.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TimeUtil.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/PopupHandler.h"
#include "net/service/CVAnalyticsEventType.h"
#include "player/helpers/BossUtil.h"
#include "player/platform/CVAnalytics.h"
#include "screens/lair/BossNames.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/LairPrices.h"
#include "screens/lair/LuckyCharmCounter.h"
#include "ui/IUIContent.h"
#include "ui/InputValidationHelper.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Lair {

using Units::Items::BossInformation;

namespace {
std::string BarText(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }
void CloseBarPopup(bool) {
    if (ILairPopups::Current) ILairPopups::Current->CloseTop();
}
// LateUpdate calls this each frame, so the text is set only when it differs.
void Show(Platform::UI::Label* label, const std::string& text) {
    if (label != nullptr && label->Text() != text) label->SetText(text);
}
void ShowName(Platform::UI::Label* label, const std::string& name, std::optional<std::string>& shown) {
    // Compares with the last name handed over, not with what the label holds, so the check does
    // not depend on how SetPlayerText treats the name. An unset value differs from an empty name,
    // so the first call always writes.
    if (label == nullptr || shown == name) return;
    label->SetPlayerText(name);
    shown = name;
}
// The hook may be unset, which counts as no tutorial.
bool TutorialRunning() { return UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning(); }
// The queue works in whole numbers while the player's bar takes a fraction, so the bar is counted
// in thousandths: 375 steps become a fill of 0.375.
constexpr int PlayerBarSteps = 1000;
float PlayerFill(int thousandths) { return static_cast<float>(thousandths) / static_cast<float>(PlayerBarSteps); }

// The player's entry of the current boss, which the bar holds to unsubscribe from it later.
InformationBarHandler::BossPtr CurrentBossEntry(Players::Player* player) {
    if (player == nullptr) return nullptr;
    auto* current = player->CurrentBoss();
    // CurrentBoss gives a bare pointer, so the list is searched for the shared entry with the same
    // address; holding that entry keeps the boss alive until the handlers are removed.
    for (const auto& boss : player->Bosses) {
        if (boss.get() == current && current != nullptr) return boss;
    }
    return nullptr;
}
}  // namespace

void InformationBarHandler::OnEnable() {
    if (auto* tooltip = LuckyCharmTooltipWidget.Get()) tooltip->SetAlpha(0.0f);
    if (auto* tooltip = ExperienceTooltipWidget.Get()) tooltip->SetAlpha(0.0f);
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    // Has to precede the boss part below, since it sets _subscribedBoss.
    Subscribe();
    // Without animation the amounts appear at once, so opening the screen neither counts up from
    // zero nor plays a loss effect.
    InnerSoftCurrencyChange(player->SoftCurrency(), false);
    InnerHardCurrencyChange(player->HardCurrency(), false);
    ShowPlayer();
    // A boss entry without a race leaves the boss area as it is.
    if (_subscribedBoss != nullptr && _subscribedBoss->UnitType.Race != Units::UnitRace::None) {
        BossNameText = _subscribedBoss->Name;
        SetupExperienceBar(*_subscribedBoss);
        ShowLuckyCharms(false);
        ShowBossAvatar(*_subscribedBoss);
        OpenBossArea();
    }
}

void InformationBarHandler::ShowPlayer() {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    PlayerNameText = player->Name;
    PlayerExperienceFill = PlayerFill(
        ExperienceBarQueue::Width(player->Experience(), player->ExperienceNeededToLevelUp(), 0, PlayerBarSteps));
    PlayerLevelText = BarText("GenericLvl") + std::to_string(player->ExperienceLevel());
    PlayerAvatarShown = player->AvatarId();
}

std::string InformationBarHandler::BossAvatarAsset(const BossInformation& boss) {
    // Checked first, so this boss gets one fixed picture whatever its race and class.
    if (boss.UnitType.Special == Units::UnitSpecial::EvilBoss) return "Avatar-InGame-Skeleton-Warrior";
    return Util::TextFormat::Format("Avatar-{0}-{1}", {Utils::EnumCache<Units::UnitRace>::String(boss.UnitType.Race),
                                                       Utils::EnumCache<Units::UnitClassNew>::String(boss.UnitType.Class)});
}

void InformationBarHandler::ShowBossAvatar(const BossInformation& boss) {
    // The picture changes once its bundle has loaded; one that cannot load leaves the previous one.
    const std::string asset = BossAvatarAsset(boss);
    // The load may finish after the bar is gone, and the boss reference may no longer be valid by
    // then, so only a testable reference and a copy of the asset name are captured.
    Platform::ObjectRef<InformationBarHandler> self(this);
    auto* content = UI::UIContent::Get();
    if (content == nullptr) return;
    content->LoadBundle(BossAvatarBundle, [self, asset] {
        if (auto* bar = self.Get()) bar->BossAvatarName = asset;
    });
}

void InformationBarHandler::InnerSoftCurrencyChange(int amount, bool animate) {
    // The address of the text field serves as the tween's key, so the two currencies count
    // independently and each can be found and stopped on its own.
    SetCurrency(SoftCurrencyText, amount, GoldLostGFX.Get(), GoldLostPlays, animate, &SoftCurrencyText, _softCountTarget);
}

void InformationBarHandler::InnerHardCurrencyChange(int amount, bool animate) {
    SetCurrency(HardCurrencyText, amount, RubyLostGFX.Get(), RubyLostPlays, animate, &HardCurrencyText, _hardCountTarget);
}

// Moves a currency text to a new amount, at once or by counting. Say 120 is shown and 100 arrives:
// the count starts and countTarget becomes 100. If 100 arrives again halfway, at 110, the running
// tween already heads there and the call returns. If 90 arrives instead, the old tween is stopped
// and a new one counts from 110 to 90.
void InformationBarHandler::SetCurrency(std::string& text, int amount, Platform::GameObject* lost,
                                        int& lostPlays, bool animate, const void* key, int& countTarget) {
    using Platform::Tweening::Tweens;
    int current = 0;
    try {
        // The start is read back from the text, which during a count is the value in view. An
        // empty text counts as 0, as does one that is no number or is too large for an int.
        current = text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        current = 0;
    }
    // The player's change lists are also raised with an amount that did not change: that amount is
    // no new count. Restarting one from the rounded value shown would never reach its end.
    if (animate && (Tweens::IsTweening(key) ? countTarget == amount : current == amount)) return;
    // Two tweens on one key would write to the same text in turn, so the old one goes first; this
    // also holds for the immediate case, where a running count would overwrite the amount.
    Tweens::Kill(key);
    countTarget = amount;
    if (!animate) {
        text = std::to_string(amount);
        return;
    }
    // Only a drop plays the loss effect, and not during a tutorial. The counter goes up even if
    // the effect object or the effect player is missing.
    if (amount < current && !TutorialRunning()) {
        ++lostPlays;
        auto* effects = Units::Items::IMenuEffectPlayer::Current;
        if (lost != nullptr && effects != nullptr) effects->Play(*lost);
    }
    // A new count starts from the value shown at that moment; the steps write through the bar, and
    // the tween dies with it.
    auto shown = std::make_shared<float>(static_cast<float>(current));
    std::string* target = &text;
    // The getter and setter share one float through the pointer. The unrounded value has to be
    // kept there, because the text holds only whole numbers and would lose the progress between
    // steps.
    Tweens::To([shown] { return *shown; },
               [shown, target](float value) {
                   *shown = value;
                   *target = std::to_string(Platform::Mathf::RoundToInt(value));
               },
               static_cast<float>(amount), CurrencyCountSeconds)
        .SetTarget(key)
        .SetLink(GetGameObject());
}

bool InformationBarHandler::CountingCurrencies() const {
    return Platform::Tweening::Tweens::IsTweening(&SoftCurrencyText) || Platform::Tweening::Tweens::IsTweening(&HardCurrencyText);
}

void InformationBarHandler::OnPlayerLevelChange(int level) {
    // A new level first fills the bar to its end. No task starts here: both entries wait until an
    // experience change starts one.
    _playerQueue.Widths.push_back(PlayerBarSteps);
    _playerQueue.Levels.push_back(level);
}

void InformationBarHandler::OnPlayerExperienceChange(int experience) {
    auto* player = LairPlayer::Get();
    // Without a player the need is 0, which Width shows as a full bar.
    const int needed = player != nullptr ? player->ExperienceNeededToLevelUp() : 0;
    _playerQueue.Widths.push_back(ExperienceBarQueue::Width(experience, needed, 0, PlayerBarSteps));
    // Each change starts its own task, and tasks that overlap take entries from the same queue;
    // one that finds it empty just ends.
    StartCoroutine(DrainPlayerBar());
}

Platform::Task InformationBarHandler::DrainPlayerBar() {
    return DrainQueue(
        _playerQueue, [this](int target) { PlayerExperienceFill = PlayerFill(target); },
        [this](int level) { PlayerLevelText = BarText("GenericLvl") + std::to_string(level); }, 0, nullptr);
}

// Plays the queued widths and shows each level once its full bar has been seen. Take level 6
// followed by experience 200 of 800 on the player's bar: widths 1000 and 250. The bar fills for
// 0.5 s, waits 1.1 s, shows level 6, drops to 0 and then moves to 250 for 1 s. The callbacks are
// taken by value so that they survive the waits; the queue is a reference and must outlive the
// task.
Platform::Task InformationBarHandler::DrainQueue(ExperienceBarQueue& queue, std::function<void(int)> showTarget,
                                                 std::function<void(int)> showLevel, int emptyTarget,
                                                 std::function<void()> ended) {
    ExperienceBarQueue::Step step;
    while (queue.Next(step)) {
        showTarget(step.Target);
        co_yield Platform::WaitForSeconds{step.AnimateFor};
        // The last entry has no following wait and must not empty the bar it has just filled.
        if (step.Last) break;
        co_yield Platform::WaitForSeconds{step.WaitFor};
        if (!queue.Levels.empty()) {
            showLevel(queue.Levels.front());
            queue.Levels.pop_front();
        }
        // Checked after the wait, since another task may have taken the remaining entries
        // meanwhile; emptying the bar then would leave it with no width to move to.
        if (!queue.Widths.empty()) showTarget(emptyTarget);
    }
    // A level reached by the last entry is shown when the bar settles.
    while (!queue.Levels.empty()) {
        showLevel(queue.Levels.front());
        queue.Levels.pop_front();
    }
    if (ended) ended();
}

void InformationBarHandler::ChangePlayerAvatar() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr || LairPlayer::Get() == nullptr) return;
    Platform::ObjectRef<InformationBarHandler> self(this);
    popups->OpenPlayerIcon("IconPopupTitle", [self](bool confirmed, int icon) {
        auto* bar = self.Get();
        auto* player = LairPlayer::Get();
        auto* server = ILairServer::Current;
        if (bar == nullptr || player == nullptr || server == nullptr || !confirmed || icon == -1) return;
        // Picking the icon already in use sends nothing, and neither does a pick while a request
        // is open.
        if (icon == player->AvatarId() || bar->_avatarSent) return;
        bar->_avatarSent = true;
        // Picture and player data change only in the accepting callback, so a refused icon is
        // never shown here. The player is fetched again because it may have changed since the
        // request went out.
        server->UpdateAvatar(icon, ILairServer::Done(bar, [bar, icon] {
                                 bar->_avatarSent = false;
                                 bar->PlayerAvatarShown = icon;
                                 if (auto* p = LairPlayer::Get()) p->SetAvatarId(icon);
                             }));
    });
}

void InformationBarHandler::OnDisable() { Unsubscribe(); }

void InformationBarHandler::Subscribe() {
    // Registering twice would run each handler twice per change.
    if (_subscribed) return;
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    player->SoftCurrencyChange.Register({this, &InformationBarHandler::OnSoftCurrencyChange});
    player->HardCurrencyChange.Register({this, &InformationBarHandler::OnHardCurrencyChange});
    player->ExperienceChange.Register({this, &InformationBarHandler::OnPlayerExperienceChange});
    player->ExperienceLevelChange.Register({this, &InformationBarHandler::OnPlayerLevelChange});
    player->VipTierChange.Register({this, &InformationBarHandler::OnVipTierChange});
    Localization::LocalizationUtil::OnLanguageChanged.Register({this, &InformationBarHandler::OnLanguageChanged});
    // The entry is stored because the player's current boss may be another one by the time
    // Unsubscribe runs; the handlers must leave the boss they were added to.
    _subscribedBoss = CurrentBossEntry(player);
    if (_subscribedBoss != nullptr) {
        _subscribedBoss->ExperienceChange.Register({this, &InformationBarHandler::OnBossExperienceChange});
        _subscribedBoss->ExperienceLevelChange.Register({this, &InformationBarHandler::OnBossLevelChange});
        _subscribedBoss->LuckyCharmChange.Register({this, &InformationBarHandler::OnLuckyCharmChange});
    }
    // Set even when there is no current boss, since the player's handlers are registered and have
    // to be removed later.
    _subscribed = true;
}

void InformationBarHandler::Unsubscribe() {
    if (!_subscribed) return;
    // Only the bar's own handlers: the lists are shared with the other screens of the lair.
    if (auto* player = LairPlayer::Get()) {
        player->SoftCurrencyChange.Unregister({this, &InformationBarHandler::OnSoftCurrencyChange});
        player->HardCurrencyChange.Unregister({this, &InformationBarHandler::OnHardCurrencyChange});
        player->ExperienceChange.Unregister({this, &InformationBarHandler::OnPlayerExperienceChange});
        player->ExperienceLevelChange.Unregister({this, &InformationBarHandler::OnPlayerLevelChange});
        player->VipTierChange.Unregister({this, &InformationBarHandler::OnVipTierChange});
    }
    // Kept outside the player check: the language and boss handlers have to go even when the
    // player no longer exists.
    Localization::LocalizationUtil::OnLanguageChanged.Unregister({this, &InformationBarHandler::OnLanguageChanged});
    if (_subscribedBoss != nullptr) {
        _subscribedBoss->ExperienceChange.Unregister({this, &InformationBarHandler::OnBossExperienceChange});
        _subscribedBoss->ExperienceLevelChange.Unregister({this, &InformationBarHandler::OnBossLevelChange});
        _subscribedBoss->LuckyCharmChange.Unregister({this, &InformationBarHandler::OnLuckyCharmChange});
    }
    _subscribedBoss = nullptr;
    _subscribed = false;
}

void InformationBarHandler::OnSoftCurrencyChange(int value) { InnerSoftCurrencyChange(value, true); }
void InformationBarHandler::OnHardCurrencyChange(int value) { InnerHardCurrencyChange(value, true); }

void InformationBarHandler::SetupExperienceBar(const BossInformation& boss) {
    // Experience and need are those of the current level, while the cap further down is compared
    // with the boss's total experience.
    ExperienceBarWidth = ExperienceBarQueue::Width(boss.Experience(), boss.ExperienceNeededToLevelUp(),
                                                   ExperienceBarMinWidth, ExperienceBarMaxWidth);
    LevelText = BarText("GenericLvl") + std::to_string(boss.ClampedExperienceLevel());
    // A rank without a configured cap counts as below it.
    const int cap = boss.LevelCapOfRank();
    MaxLevelShown = cap > 0 && boss.TotalExperience() >= cap;
    // At the cap the sprite name keeps its previous value.
    if (!MaxLevelShown) RankIconSprite = Util::TextFormat::Format("Prestige-Rank-{0}", {std::to_string(boss.Rank)});
    if (auto* effect = GfxMaxLevel.Get()) effect->SetActive(MaxLevelShown);
}

void InformationBarHandler::OnBossLevelChange(int level) {
    _queue.Widths.push_back(ExperienceBarMaxWidth);
    // Turns the overall level into the level within the rank, counted from 1. If a rank had 10
    // levels, level 10 would give 10 and level 11 would give 1; a plain remainder would show level
    // 10 as 0.
    _queue.Levels.push_back((level - 1) % BossInformation::LevelsPerRank + 1);
    // The lucky-charm cap depends on the boss's level, so its text has to be renewed as well.
    _luckyCharmUpdatePending = true;
}

void InformationBarHandler::OnBossExperienceChange(int experience) {
    const int needed = _subscribedBoss != nullptr ? _subscribedBoss->ExperienceNeededToLevelUp() : 0;
    _queue.Widths.push_back(ExperienceBarQueue::Width(experience, needed, ExperienceBarMinWidth, ExperienceBarMaxWidth));
    StartCoroutine(DrainBar());
}

Platform::Task InformationBarHandler::DrainBar() {
    // Counted when the task is created, and taken back in the closing callback once the queue has
    // been drained.
    ++_barTasks;
    return DrainQueue(
        _queue, [this](int target) { ExperienceBarWidth = target; },
        [this](int level) {
            LevelText = BarText("GenericLvl") + std::to_string(level);
            // Levels shown after the last entry pass through here too, so each queued level is
            // celebrated once.
            ++LevelUpsPlayed;
            PlayLevelUpCelebration();
        },
        ExperienceBarMinWidth, [this] {
            --_barTasks;
            // The bar settles on the boss's own state, the max-level look included.
            if (_subscribedBoss != nullptr) SetupExperienceBar(*_subscribedBoss);
        });
}

// Only marks the change; Update picks it up, so several changes in one frame lead to a single
// count.
void InformationBarHandler::OnLuckyCharmChange(int) { _luckyCharmUpdatePending = true; }
// Another tier has another lucky-charm cap.
void InformationBarHandler::OnVipTierChange(int) { _luckyCharmUpdatePending = true; }

void InformationBarHandler::OnLanguageChanged() {
    // The level texts contain a localised prefix and are stored ready-made, so they are rebuilt in
    // the new language.
    if (_subscribedBoss != nullptr) LevelText = BarText("GenericLvl") + std::to_string(_subscribedBoss->ClampedExperienceLevel());
    if (auto* player = LairPlayer::Get()) PlayerLevelText = BarText("GenericLvl") + std::to_string(player->ExperienceLevel());
}

void InformationBarHandler::ShowLuckyCharms(bool animated) {
    if (_subscribedBoss == nullptr) return;
    const float amount = static_cast<float>(_subscribedBoss->LuckyCharm());
    // The cap of the boss's level at the player's VIP tier.
    const float max = static_cast<float>(
        Players::BossUtil::CalculateMaxLuckyCharm(_subscribedBoss->ExperienceLevel(), VIP::VIPClientUtil::GetPlayerVipTierConfig()));
    // The direct form is for a boss newly shown, where counting from the previous boss's number
    // would make no sense.
    if (!animated) {
        LuckyCharmText = LuckyCharmCounter::Text(amount, max);
        return;
    }
    StartCoroutine(CountLuckyCharms(amount, max));
}

Platform::Task InformationBarHandler::CountLuckyCharms(float amount, float max) {
    // While this is set Update starts no second count, which would write to the same text; a
    // change that arrives meanwhile stays pending and is counted afterwards.
    _isUpdatingLuckyCharm = true;
    LuckyCharmCounter counter(LuckyCharmText, amount, max);
    while (counter.Step()) {
        LuckyCharmText = counter.Text();
        co_yield Platform::WaitForSeconds{0.02f};
    }
    // Written once more from the exact values, so the result does not depend on where the last
    // step stopped.
    LuckyCharmText = LuckyCharmCounter::Text(amount, max);
    _isUpdatingLuckyCharm = false;
}

void InformationBarHandler::PlayLevelUpCelebration() {
    auto* effect = LevelUpGFX.Get();
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    // Without an effect or a boss under the player's control the whole celebration is left out,
    // the sound included. The level text has already been changed by the caller.
    if (effect == nullptr || boss == nullptr) return;
    Platform::Audio::AudioManager::PlaySound(LevelUpSound);
    Platform::GameObject* body = boss->GetGameObject();
    Gameplay::Gfx::GfxUtil::PlayDefaultPooledGfxAt(effect->UniqueId(), body, body->GetTransform().LocalScale(), 1.0f);
    if (auto* animator = boss->AnimationComponent.Animator) animator->CrossFadeInFixedTime(CheerState, CheerFadeSeconds);
}

void InformationBarHandler::ShowLuckyCharmTooltip() {
    _showingLuckyCharmTooltip = true;
    // Filled before the fade begins, so no old time shows; the flag then lets Update renew the
    // countdown each frame.
    RefreshLuckyCharmTooltip();
    Platform::UI::WidgetTweens::Alpha(LuckyCharmTooltipWidget.Get(), 1.0f, TooltipFadeSeconds);
}

void InformationBarHandler::HideLuckyCharmTooltip() {
    // Stops the refresh at once, so the last time stays in place while the tooltip fades out.
    _showingLuckyCharmTooltip = false;
    Platform::UI::WidgetTweens::Alpha(LuckyCharmTooltipWidget.Get(), 0.0f, TooltipFadeSeconds);
}

void InformationBarHandler::RefreshLuckyCharmTooltip() {
    // A watcher that has not counted yet, or a refill already due, shows no time left.
    const int seconds = std::max(VIP::VIPClientUtil::TimeToNextRefill(), 0);
    LuckyCharmTooltipText = Utils::TimeUtil::GetTimeFormatted(seconds, BarText("EnergyToolbarFullIn"), true);
}

void InformationBarHandler::ShowExperienceTooltip() {
    if (const auto* boss = _subscribedBoss.get()) {
        // A rank without a configured cap counts as below it.
        const int cap = boss->LevelCapOfRank();
        // The cap is an amount of experience, so it is converted to a level before the comparison.
        // Below it the text has the form "label: 120/400", with the experience gained in this
        // level and the amount it needs.
        const bool atCap = cap > 0 && boss->ExperienceLevel() >= Units::Items::ValuesUtil::GetExperienceLevel(cap);
        ExperienceTooltipText =
            atCap ? BarText("GenericMaxLevel")
                  : Util::TextFormat::Format("{0}: {1}/{2}", {BarText("GenericExperience"), std::to_string(boss->Experience()),
                                                            std::to_string(boss->ExperienceNeededToLevelUp())});
    }
    // Fades in even without a boss, with whatever text was there before.
    Platform::UI::WidgetTweens::Alpha(ExperienceTooltipWidget.Get(), 1.0f, TooltipFadeSeconds);
}

void InformationBarHandler::HideExperienceTooltip() {
    Platform::UI::WidgetTweens::Alpha(ExperienceTooltipWidget.Get(), 0.0f, TooltipFadeSeconds);
}

void InformationBarHandler::Update() {
    if (_subscribedBoss == nullptr) return;
    if (_luckyCharmUpdatePending && !_isUpdatingLuckyCharm) {
        // Lowered before the count starts; lowering it afterwards would lose a change that came in
        // during the count.
        _luckyCharmUpdatePending = false;
        ShowLuckyCharms(true);
    }
    if (_showingLuckyCharmTooltip) RefreshLuckyCharmTooltip();
}

void InformationBarHandler::LateUpdate() {
    ShowName(PlayerName.Get(), PlayerNameText, _playerNameShown);
    ShowName(BossName.Get(), BossNameText, _bossNameShown);
    Show(SoftCurrencyLabel.Get(), SoftCurrencyText);
    Show(HardCurrencyLabel.Get(), HardCurrencyText);
    Show(LuckyCharmCurrencyLabel.Get(), LuckyCharmText);
    Show(ExperienceLevelLabel.Get(), LevelText);
    Show(ExperienceLevelLabelPlayer.Get(), PlayerLevelText);
    Show(LuckyCharmTooltipLabel.Get(), LuckyCharmTooltipText);
    Show(ExperienceTooltipLabel.Get(), ExperienceTooltipText);
    if (auto* fill = PlayerExperienceBar.Get()) fill->FillAmount = PlayerExperienceFill;
    if (auto* bar = ExperienceBar.Get()) bar->SetWidth(ExperienceBarWidth);
}

void InformationBarHandler::OpenBossArea() {
    // The open position is the local origin, which UpdateBoss tells from the closed one by its x
    // value.
    if (auto* area = BossArea.Get()) Platform::Tweening::TransformTweens::LocalMove(&area->GetTransform(), {}, SlideSeconds);
}

void InformationBarHandler::CloseBossArea() {
    auto* area = BossArea.Get();
    if (area == nullptr) {
        // Cannot loop: UpdateBoss comes back here only when there is an area.
        if (CurrentBossInformation != nullptr) UpdateBoss(CurrentBossInformation);
        return;
    }
    // The slide dies with the area; its end shows the boss chosen meanwhile, which opens it again.
    Platform::ObjectRef<InformationBarHandler> self(this);
    Platform::Tweening::TransformTweens::LocalMove(&area->GetTransform(), {closedPosX, 0.0f, 0.0f}, SlideSeconds)
        .OnComplete([self] {
            auto* bar = self.Get();
            if (bar != nullptr && bar->CurrentBossInformation != nullptr) bar->UpdateBoss(bar->CurrentBossInformation);
        });
}

// Shows a boss in up to two passes. With the area open at x = 0 the texts change, CloseBossArea
// slides it out, and the end of that slide calls this again; x is then closedPosX, below -700, so
// the second pass opens it. closedPosX must stay below -700, or the second pass would close the
// area again and never end.
void InformationBarHandler::UpdateBoss(const BossPtr& boss) {
    CurrentBossInformation = boss;
    // The bar follows the boss now shown.
    if (_subscribed) {
        // Subscribe takes the player's current boss, not the argument, so the player's selection
        // must already have changed when this is called; otherwise the bar shows one boss and
        // hears another.
        Unsubscribe();
        Subscribe();
    }
    // A null boss is still stored, which keeps a slide already under way from reopening the area
    // at its end.
    if (boss == nullptr) return;
    BossNameText = boss->Name;
    SetupExperienceBar(*boss);
    ShowLuckyCharms(false);
    ShowPlayer();
    ShowBossAvatar(*boss);
    if (auto* area = BossArea.Get()) {
        if (area->GetTransform().LocalPosition().x < -700.0f) {
            OpenBossArea();
        } else {
            CloseBossArea();
        }
    }
}

void InformationBarHandler::BuyMoreSoftCurrency() {
    if (BlockInput || _goldPopupOpen || ILairPopups::Current == nullptr) return;
    // Raised before the call, so that an answer given during it can lower it again.
    _goldPopupOpen = true;
    Platform::ObjectRef<InformationBarHandler> self(this);
    const bool opened = ILairPopups::Current->OpenGold(BarText("GoldShopBalloon"), [self](bool confirmed) {
        CloseBarPopup(confirmed);
        if (auto* bar = self.Get()) bar->_goldPopupOpen = false;
    });
    // A popup that never opened is not kept: the next press tries again.
    if (!opened) _goldPopupOpen = false;
}

void InformationBarHandler::BuyMoreHardCurrency() {
    // Has its own flag, so an open gold popup does not hold back this one.
    if (BlockInput || _rubyPopupOpen || ILairPopups::Current == nullptr) return;
    _rubyPopupOpen = true;
    Platform::ObjectRef<InformationBarHandler> self(this);
    const bool opened = ILairPopups::Current->OpenRubies(BarText("RubyShopBalloon"), [self](bool confirmed) {
        CloseBarPopup(confirmed);
        if (auto* bar = self.Get()) bar->_rubyPopupOpen = false;
    });
    if (!opened) _rubyPopupOpen = false;
}

void InformationBarHandler::RefillLuckyCharm() {
    if (BlockInput) return;
    VIP::VIPGUIUtil::ShowLuckyCharmRefillPopup();
}

void InformationBarHandler::EditBossName() {
    auto* popups = ILairPopups::Current;
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (popups == nullptr || config == nullptr || LairPlayer::Get() == nullptr) return;
    // Taken only after the checks above, since a return there would leave it held. From here on,
    // each way out of the dialogue has to call Close, or the name could not be edited again.
    if (!_rename.TryOpen()) return;
    // The price is worked out once and passed along, so the amount shown, checked and charged is
    // the same. The VIP points are worked out from the configured price, before the bonus.
    const int price = Units::Items::ValuesUtil::GetBossRenameWithVipBonus(config->ChangeBossNamePrice);
    const int vipPoints = LairPrices::VipPoints(config->ChangeBossNamePrice);
    Platform::ObjectRef<InformationBarHandler> self(this);
    popups->OpenConfirmPrice(
        BarText("BossNamePopupValidationTitle"), BarText("BossNamePopupValidationDescription"), "GenericConfirm",
        "GenericCancel", price, vipPoints, [self, price, vipPoints](bool confirmed) {
            CloseBarPopup(confirmed);
            auto* bar = self.Get();
            if (bar == nullptr) return;
            auto* player = LairPlayer::Get();
            if (!confirmed || player == nullptr || ILairPopups::Current == nullptr) {
                bar->_rename.Close();
                return;
            }
            // Tested only after the confirmation; a player who is short of the price gets the ruby
            // shop in place of the name input, and the rename is over.
            if (player->HardCurrency() < price) {
                bar->_rename.Close();
                ILairPopups::Current->OpenRubies(BarText("BossNamePopupValidationRuby"), &CloseBarPopup);
                return;
            }
            // These limits are only text for the player. The check in NameTyped has its own 3 and
            // 20, and both places have to change together.
            const std::string prompt = Util::TextFormat::Format(BarText("BossNamePopupTitle"), {"3", "20"});
            ILairPopups::Current->OpenInput(prompt, "GenericConfirm", "GenericCancel",
                                            [self, price, vipPoints](bool ok, const std::string& typed) {
                                                if (auto* b = self.Get()) b->NameTyped(ok, typed, price, vipPoints);
                                            });
        });
}

void InformationBarHandler::NameTyped(bool confirmed, const std::string& typed, int price, int vipPoints) {
    if (!confirmed) {
        CloseBarPopup(false);
        _rename.Close();
        return;
    }
    // Answers of the input popup while the rename is being sent are ignored.
    auto* server = ILairServer::Current;
    auto* player = LairPlayer::Get();
    if (server == nullptr || player == nullptr || _subscribedBoss == nullptr) return;
    std::string name = typed;
    // A name that fails here or is already taken leaves the input popup open and the rename held,
    // so the player can type another one.
    if (!UI::InputValidationHelper::ValidateNameInput(
            name, 3, 20, "BossNamePopupFeedbackInvalidTitle", "BossNamePopupFeedbackEmpty", "BossNamePopupFeedbackShort",
            "BossNamePopupFeedbackLong", true, false, "BossNamePopupFeedbackProfanity",
            "BossNamePopupFeedbackProfanityBalloon")) {
        return;
    }
    if (BossNames::IsTaken(player, name)) {
        BossNames::ShowRepeated();
        return;
    }
    if (_renameSent) return;
    // Set before sending, so a second confirmation of the open popup cannot send, and charge for,
    // another rename.
    _renameSent = true;
    // Acceptance leads to Renamed. A refusal only lowers the flag, which leaves the input popup
    // ready for a new try.
    server->RenameBoss(_subscribedBoss->Id, name,
                       ILairServer::Done(this, [this, name, price, vipPoints] { Renamed(name, price, vipPoints); }),
                       ILairServer::Done(this, [this] { _renameSent = false; }));
}

void InformationBarHandler::Renamed(const std::string& name, int price, int vipPoints) {
    _renameSent = false;
    _rename.Close();
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    // The price leaves the player's local balance only now that the server has accepted, so a
    // refused rename costs nothing here. This may also start the count in the currency text
    // through the change event.
    player->GiveCurrencies(0, -price, 0, 0, 0, "Boss - NameChanged", true, false, vipPoints);
    BossNameText = name;
    if (_subscribedBoss != nullptr) _subscribedBoss->Name = name;
    // Closes the input popup, which NameTyped left open while the request was under way.
    CloseBarPopup(true);
    Analytics::CVAnalytics::CustomEvent("BossSlot - General", "NameChanged", 1.0f,
                                        Network::Service::CVAnalyticsEventType::Design, true);
}

}  // namespace Corvane::Lair
