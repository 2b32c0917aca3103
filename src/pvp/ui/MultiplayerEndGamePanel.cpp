/*
 * Runs the end-of-match screen: opening it resets the widgets and fades the background in, then
 * the match outcome and game type pick a card that appears after a delay. Quick play shows the win
 * streak and the wins towards a chest; championship shows the league and its experience bar. A
 * card is one tween sequence, built in full up front from old values held by the gameplay manager
 * and LeagueUtil and new values in the player's mode data, and its completion marks the panel
 * finished. Callbacks look the panel and its widgets up again through ObjectRef and skip whatever
 * has gone.
 */
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/ui/MultiplayerUIUtils.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/registry/Alias.h"
#include "core/util/CVColorUtil.h"
#include "ui/GuiSoundType.h"
#include "level/presentation/sound/SoundUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/shared/SharedLeagueUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

using Platform::GameObject;
using Platform::Tweening::Ease;
using Platform::Tweening::TransformTweens;
using Platform::Tweening::TweenHandle;
using Platform::Tweening::Tweens;
using Manager = MultiplayerGameplayManager;

// Null when there is no handler or no player; callers then fall back to league 1 and zero counts.
// The pointer is borrowed from the player, so it is used within the calling method and not
// captured by tween callbacks.
POCO::Multiplayer::MultiplayerData* ModeData() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr ? handler->Player->MultiplayerData.get() : nullptr;
}

// Can be null. Callers then use one skull per league, no streak milestone and an experience
// increment of 0.
const MultiplayerConfiguration* Config() { return Util::Alias::Get<MultiplayerConfiguration>().get(); }

void ShowResultPart(const Platform::ObjectRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

template <class W>
void ShowWidget(const Platform::ObjectRef<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

// A null result goes straight into the TransformTweens factories; callers test the returned handle
// with IsActive instead of testing the transform.
Platform::Transform* TransformOf(const Platform::ObjectRef<GameObject>& object) {
    GameObject* o = object.Get();
    return o != nullptr ? &o->GetTransform() : nullptr;
}

void SetScale(const Platform::ObjectRef<GameObject>& object, float scale) {
    if (Platform::Transform* t = TransformOf(object)) t->SetLocalScale(Platform::Vector3(scale, scale, scale));
}

// A step of a sequence on a widget that may be missing: the pause it would have taken instead, so the
// steps after it keep their times.
void Append(TweenHandle& sequence, TweenHandle step, float duration) {
    if (step.IsActive()) {
        sequence.Append(step);
    } else {
        sequence.AppendInterval(duration);
    }
}

// Unlike Append, a missing step gets no filler pause. A joined step starts together with the step
// appended before it, so dropping it does not shift the start of that step.
void Join(TweenHandle& sequence, TweenHandle step) {
    if (step.IsActive()) sequence.Join(step);
}

// The start value is read from the sprite through the getter, so a caller has to set the alpha it
// wants to fade from beforehand. A missing sprite gives an empty handle, which Append turns into a
// pause.
TweenHandle Alpha(const Platform::ObjectRef<Platform::UI::Sprite>& sprite, float end, float duration) {
    if (sprite.Get() == nullptr) return {};
    return Tweens::To(
               [sprite]() {
                   const Platform::UI::Sprite* s = sprite.Get();
                   return s != nullptr ? s->Alpha() : 0.0f;
               },
               [sprite](float alpha) {
                   if (Platform::UI::Sprite* s = sprite.Get()) s->SetAlpha(alpha);
               },
               end, duration)
        .SetLink(sprite.Get());
}

// A whole count shown on a label group as a value runs from one number to another.
TweenHandle Count(const Platform::ObjectRef<Localization::LabelGroup>& label, int from, int to, float duration) {
    if (label.Get() == nullptr) return {};
    // The running value is on the heap because the getter and setter both use it long after this
    // function has returned.
    auto value = std::make_shared<float>(static_cast<float>(from));
    return Tweens::To(
               [value]() { return *value; },
               [label, value](float v) {
                   *value = v;
                   if (Localization::LabelGroup* l = label.Get()) l->SetText(std::to_string(Platform::Mathf::FloatToInt(v)));
               },
               static_cast<float>(to), duration)
        .SetLink(label.Get());
}

// Changes the tint and leaves the texture name alone, so it works together with LoadChestTexture
// in either order.
void Brightness(const Platform::ObjectRef<Platform::UI::Texture>& texture, float brightness) {
    Platform::UI::Texture* t = texture.Get();
    if (t == nullptr) return;
    Platform::Color color = t->GetColor();
    t->SetColor(Util::CVColorUtil::SetBrightness(color, brightness));
}

// A tutorial match counts as the mode it teaches. TUTORIAL_INITIAL is in neither group, so Won and
// Lost have to name it themselves.
bool IsQuickPlayKind(GameType type) { return type == GameType::QUICK_PLAY || type == GameType::TUTORIAL_QUICKPLAY; }
bool IsChampionshipKind(GameType type) { return type == GameType::TOURNAMENT || type == GameType::TUTORIAL_TOURNAMENT; }

void PlayResultSound(Sound::GuiSoundType sound) {
    Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(sound), 1.0f);
}

}  // namespace

// The order of the checks matters: a bar without room is 0 wide even when there is no target, and
// a target of 0 or less means a full bar instead of a division by zero. With a maximum of 200, 30
// of 120 gives 0.25 * 200 = 50, 150 of 120 gives 250 and is clamped to 200, and negative
// experience gives 0.
int MultiplayerEndGamePanel::BarWidth(int experience, int targetExperience, int maxWidth) {
    if (maxWidth <= 0) return 0;
    if (targetExperience <= 0) return maxWidth;
    const float share = static_cast<float>(experience) / static_cast<float>(targetExperience);
    return std::clamp(Platform::Mathf::FloatToInt(share * static_cast<float>(maxWidth)), 0, maxWidth);
}

void MultiplayerEndGamePanel::Start() {
    // StartOpeningPanel calls this again on every opening, and the flag keeps a second handler
    // from being subscribed. It is set only once the button has been found, so a panel without a
    // button tries again at the next opening.
    if (_okBound) return;
    UI::UIButtonEnhanced* ok = OkButton.Get();
    if (ok == nullptr) return;
    _okBound = true;
    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    ok->onClick.Subscribe([self] {
        if (MultiplayerEndGamePanel* panel = self.Get()) panel->OnOkButton();
    });
}

// The panel can be opened again, so traces of the last result are cleared before the fade begins.
// Nothing of a card is visible until the outcome branch turns its containers on.
void MultiplayerEndGamePanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    _shown.clear();
    _finished = false;
    Start();
    if (Platform::UI::Sprite* error = ErrorMarker.Get()) error->SetAlpha(0.0f);
    SetMarkers(0);
    HideSkulls();
    // These are the parts that a later step switches on, for one outcome or another. A part added
    // to a card that must start hidden belongs in this list too.
    for (const auto* hidden : {&PanelContainer, &NewStreakParticle, &QuickplayFireLeft, &QuickplayFireRight, &ChampionshipFireLeft,
                               &ChampionshipFireRight, &StreakFrameBroken, &GoldDevil, &QuickplayContainer, &ChampionshipContainer}) {
        ShowResultPart(*hidden, false);
    }
    ShowWidget(Foreground, false);
    Platform::UI::Sprite* background = Background.Get();
    // The background's own alpha is read before it is zeroed, so the fade ends at that value and
    // not at full opacity.
    const float alpha = background != nullptr ? background->Alpha() : 1.0f;
    if (background != nullptr) background->SetAlpha(0.0f);
    if (Platform::UI::Sprite* foreground = Foreground.Get()) foreground->SetAlpha(0.0f);
    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    TweenHandle fade = Alpha(Background, alpha, 0.5f);
    // The outcome is read when the fade ends, not when the panel opens.
    const auto branch = [self] {
        MultiplayerEndGamePanel* panel = self.Get();
        if (panel == nullptr) return;
        if (Manager::WonMatch) {
            panel->Won();
        } else {
            panel->Lost();
        }
    };
    // Without a background there is no tween to complete, so the outcome has to be started
    // directly or no card would appear.
    if (fade.IsActive()) {
        fade.OnComplete(branch);
    } else {
        branch();
    }
    // Nothing waits for this coroutine: the music stops alongside the fade.
    StartCoroutine(Gameplay::Sound::SoundUtil::StopPlaylist(std::string(Gameplay::Sound::SoundUtil::MUSICS)));
}

void MultiplayerEndGamePanel::Won() {
    const GameType type = Manager::CurrentGameType;
    // Winning the initial tutorial shows no card, so the panel is finished at once, with no delay,
    // analytics or sound.
    if (type == GameType::TUTORIAL_INITIAL) {
        ShowResultPart(PanelContainer, false);
        Finish();
        return;
    }
    if (!IsQuickPlayKind(type) && !IsChampionshipKind(type)) return;
    AnalyticsSavaDataOnWin();
    // This only starts the wait, so the victory sound below plays right away and the card follows
    // after DelayToShowWinPanel.
    WaitToExecute(DelayToShowWinPanel, IsQuickPlayKind(type) ? &MultiplayerEndGamePanel::ShowQuickPlayWin : &MultiplayerEndGamePanel::WinChampionship);
    PlayResultSound(Sound::GuiSoundType::MultPlayerVictory);
}

void MultiplayerEndGamePanel::Lost() {
    const GameType type = Manager::CurrentGameType;
    // Unlike its win, a loss in the initial tutorial does get a card, the quick-play one.
    if (IsQuickPlayKind(type) || type == GameType::TUTORIAL_INITIAL) {
        // The streak from before the match is saved, the same number the loss card counts down
        // from.
        MultiplayerAnalyticsDataUtil::SaveMaxiumPlayerStreakBeforeLoseByLeague(Manager::PreviousWinStreak);
        WaitToExecute(DelayToShowLosePanel, &MultiplayerEndGamePanel::ShowQuickPlayLoss);
    } else if (IsChampionshipKind(type)) {
        WaitToExecute(DelayToShowLosePanel, &MultiplayerEndGamePanel::LoseChampionship);
    }
    PlayResultSound(Sound::GuiSoundType::MultPlayerLoss);
}

void MultiplayerEndGamePanel::WaitToExecute(float duration, void (MultiplayerEndGamePanel::*action)()) {
    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    // The lambda captures nothing and takes its values as parameters on purpose. Parameters are
    // copied into the coroutine's frame, while captures would live in the temporary closure, which
    // is destroyed before the wait is over. The panel is looked up after the wait, as it may be
    // gone by then.
    StartCoroutine([](Platform::ObjectRef<MultiplayerEndGamePanel> panel, float seconds,
                      void (MultiplayerEndGamePanel::*run)()) -> Platform::Task {
        co_yield Platform::WaitForSeconds{seconds};
        if (MultiplayerEndGamePanel* p = panel.Get()) (p->*run)();
    }(self, duration, action));
}

// Saves one entry for each minion equipped in the current slot, by archetype id. Nothing is saved
// when there is no inventory or the slot has no team, and an item that matches no minion is
// skipped.
void MultiplayerEndGamePanel::AnalyticsSavaDataOnWin() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const MultiplayerInventory* inventory =
        handler != nullptr && handler->Player != nullptr ? handler->Player->MultiplayerInventory.get() : nullptr;
    if (inventory == nullptr) return;
    const auto equipped = inventory->Equipped.find(Manager::CurrentSlot);
    if (equipped == inventory->Equipped.end()) return;
    for (const InventoryItem& item : equipped->second.Minions) {
        if (const auto minion = inventory->GetMinion(item)) MultiplayerAnalyticsDataUtil::SaveMinionWinrateByLeague(minion->ArchetypeId);
    }
}

// The count leads to a rarity, the rarity to a chest entry, and the entry to the icon name. A gap
// anywhere along that chain leaves the picture unchanged.
void MultiplayerEndGamePanel::LoadChestTexture(int timedChestCount) {
    const auto sequence = Util::Alias::Get<ChestRaritySequenceAsset>();
    const auto chests = Util::Alias::Get<TimedChestConfigAsset>();
    // No sequence, or a count below 0, names no chest: the picture stays as it was.
    const std::optional<POCO::Multiplayer::Rarity> rarity =
        sequence != nullptr ? ChestGUIUtil::NextChestRarity(*sequence, timedChestCount) : std::nullopt;
    if (!rarity || chests == nullptr) return;
    const TimedChestData* data = ChestGUIUtil::GetChestDataByRarity(*chests, *rarity);
    if (Platform::UI::Texture* texture = ChestTexture.Get(); texture != nullptr && data != nullptr) texture->TextureName = data->LargeIconName;
}

// Lights the first markers and turns the rest off: 2 lights indices 0 and 1, 0 or less lights
// none, and a number above the marker count lights them all. The index is cast to int so that a
// negative count compares correctly.
void MultiplayerEndGamePanel::SetMarkers(int lit) {
    for (std::size_t i = 0; i < VictoriesToChestMarkers.size(); ++i) ShowResultPart(VictoriesToChestMarkers[i], static_cast<int>(i) < lit);
}

void MultiplayerEndGamePanel::ShowQuickPlayWin() {
    // The containers are switched on before the card is built, since StartOpeningPanel left them
    // inactive.
    ShowResultPart(PanelContainer, true);
    ShowResultPart(QuickplayContainer, true);
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    const auto& last = Manager::LastQuickplayResult;
    // No stored result is treated as a win that added no chest.
    const bool chestAdded = last != nullptr && last->TimedChestAdded;
    const int chests = data != nullptr ? data->TimedChestCount : 0;
    // The chest just added is the one the picture shows.
    LoadChestTexture(chestAdded ? chests - 1 : chests);
    // The values before the match come from the manager and those after it from the mode data, so
    // that data must already include this match when the card is shown.
    WinQuickPlay(Manager::PreviousWinStreak, data != nullptr ? data->WinStreak : 0, Manager::PreviousWinsToChest,
                 data != nullptr ? data->WinsToChest : 0, chestAdded, false);
}

void MultiplayerEndGamePanel::ShowQuickPlayLoss() {
    ShowResultPart(PanelContainer, true);
    ShowResultPart(QuickplayContainer, true);
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    // A loss adds no chest, so the count is used as it stands, without the step back that a win
    // may need.
    LoadChestTexture(data != nullptr ? data->TimedChestCount : 0);
    LoseQuickPlay(Manager::PreviousWinStreak, data != nullptr ? data->WinsToChest : 0);
}

namespace {

// The card's entry values, then the entry itself at the sequence's head: the card shrinks in from
// far out and flashes.
void CardEntryValues(const Platform::ObjectRef<GameObject>& container, const Platform::ObjectRef<Platform::UI::Sprite>& foreground) {
    // These values apply at once, while the scale tween built next starts from them. The
    // foreground is opaque here but its object is still inactive, so there is no flash until
    // CardEntry turns it on.
    SetScale(container, 50.0f);
    if (Platform::UI::Sprite* f = foreground.Get()) f->SetAlpha(1.0f);
}

void CardEntry(TweenHandle& sequence, const Platform::ObjectRef<GameObject>& container, const Platform::ObjectRef<Platform::UI::Sprite>& foreground) {
    Append(sequence, TransformTweens::Scale(TransformOf(container), 1.0f, 0.1f), 0.1f);
    sequence.AppendCallback([container, foreground] {
        // The card lands at scale 1 and is knocked back to 0.9 at the moment of the flash. Both
        // win cards then grow it back to 1 over 0.25 seconds.
        SetScale(container, 0.9f);
        ShowWidget(foreground, true);
    });
    Append(sequence, Alpha(foreground, 0.0f, 0.01f), 0.01f);
    sequence.AppendCallback([foreground] { ShowWidget(foreground, false); });
}

}  // namespace

// The old streak and markers are put on screen straight away, and the sequence then swaps in the
// new ones. The entry takes 0.1 + 0.01 seconds, the settling 0.25 and the pause 0.6, so the streak
// number changes about 0.96 seconds after the start.
void MultiplayerEndGamePanel::WinQuickPlay(int previousWinStreak, int winStreak, int previousChestStreak, int chestStreak, bool wonChest,
                                           bool /*inventoryFull*/) {
    SetMarkers(previousChestStreak);
    if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(WinTitleKey, "{0}");
    if (Localization::LabelGroup* streak = StreakQuantityLabel.Get()) streak->SetText(std::to_string(previousWinStreak));
    CardEntryValues(PanelContainer, Foreground);
    // The chest picture starts dark; the completion step brightens it when a chest was won.
    Brightness(ChestTexture, 0.2f);
    // The text is put together while the sequence is being built, so it describes the whole result
    // before any of it has played.
    _shown = "quick-play win: streak " + std::to_string(previousWinStreak) + " -> " + std::to_string(winStreak) + ", wins to a chest " +
             std::to_string(previousChestStreak) + " -> " + std::to_string(chestStreak);

    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    TweenHandle sequence = Tweens::MakeSequence();
    sequence.SetLink(this);
    CardEntry(sequence, PanelContainer, Foreground);
    Append(sequence, TransformTweens::Scale(TransformOf(PanelContainer), 1.0f, 0.25f), 0.25f);
    sequence.AppendCallback([self] {
        if (MultiplayerEndGamePanel* p = self.Get()) {
            ShowResultPart(p->QuickplayFireLeft, true);
            ShowResultPart(p->QuickplayFireRight, true);
        }
    });
    sequence.AppendInterval(0.6f);
    const auto streakLabel = StreakQuantityLabel;
    TweenHandle punch = TransformTweens::PunchLocalPosition(TransformOf(StreakContainer), Platform::Vector3(0.0f, 10.0f, 0.0f), 0.5f, 10, 1.0f);
    // Append is not enough here: with the container missing it would drop the punch together with
    // its OnStart, and the new streak would not be written. The other branch sets the number by
    // callback and still waits the same 0.5 seconds.
    if (punch.IsActive()) {
        punch.OnStart([streakLabel, winStreak] {
            if (Localization::LabelGroup* l = streakLabel.Get()) l->SetText(std::to_string(winStreak));
        });
        sequence.Append(punch);
    } else {
        sequence.AppendCallback([streakLabel, winStreak] {
            if (Localization::LabelGroup* l = streakLabel.Get()) l->SetText(std::to_string(winStreak));
        });
        sequence.AppendInterval(0.5f);
    }
    const MultiplayerConfiguration* config = Config();
    const int milestone = config != nullptr ? config->WinStreak : 0;
    // A milestone of 0 switches the feature off and also keeps the modulo from dividing by zero.
    // With a milestone of 5, a streak of 10 qualifies and 12 does not; a streak of 0 is excluded
    // because 0 % 5 is 0 as well.
    if (milestone > 0 && winStreak > 0 && winStreak % milestone == 0) {
        _shown += ", a streak milestone";
        const auto devil = GoldDevil;
        // The scale is zeroed before the object is shown, so it does not appear at its former size
        // for a moment. It then spins while growing to 2 and settles at 1.
        sequence.AppendCallback([devil] {
            SetScale(devil, 0.0f);
            ShowResultPart(devil, true);
        });
        // A full turn ends at the angle it began with, so it needs the FastBeyond360 mode; a
        // shortest-path rotation would not move at all.
        Append(sequence,
               TransformTweens::LocalRotate(TransformOf(devil), Platform::Vector3(0.0f, 0.0f, 360.0f), 0.25f,
                                            Platform::Tweening::RotateMode::FastBeyond360),
               0.25f);
        Join(sequence, TransformTweens::Scale(TransformOf(devil), 2.0f, 0.25f));
        Append(sequence, TransformTweens::Scale(TransformOf(devil), 1.0f, 0.2f), 0.2f);
    }
    if (previousChestStreak == chestStreak) {
        // The win did not count towards a chest (every chest slot is taken): the error marker blinks.
        _shown += ", no chest counted";
        Append(sequence, Alpha(ErrorMarker, 0.8f, 0.2f), 0.2f);
        Append(sequence, Alpha(ErrorMarker, 0.0f, 0.6f), 0.6f);
        // This path sets its own completion and returns, so the code below that lights a marker
        // and brightens the chest is not reached.
        sequence.OnComplete([self] {
            if (MultiplayerEndGamePanel* p = self.Get()) p->Finish();
        });
        return;
    }
    sequence.AppendInterval(0.25f);
    sequence.OnComplete([self, previousChestStreak, wonChest] {
        MultiplayerEndGamePanel* p = self.Get();
        if (p == nullptr) return;
        // The old count is also the index of the marker to light: with 2 wins, markers 0 and 1 are
        // already lit and the new one is index 2. The new count would not do, as it may have
        // started over once a chest was earned. An index outside the list lights nothing, but the
        // rest of the step still runs.
        if (previousChestStreak >= 0 && static_cast<std::size_t>(previousChestStreak) < p->VictoriesToChestMarkers.size()) {
            const auto& marker = p->VictoriesToChestMarkers[static_cast<std::size_t>(previousChestStreak)];
            ShowResultPart(marker, true);
            ShowResultPart(p->NewStreakParticle, true);
            Platform::Transform* particle = TransformOf(p->NewStreakParticle);
            Platform::Transform* at = TransformOf(marker);
            if (particle != nullptr && at != nullptr) {
                // The particle takes the marker's x and y and keeps its own z, and with it its
                // depth. These are local positions, so the two line up when their parents share
                // the same space.
                particle->SetLocalPosition(Platform::Vector3(at->LocalPosition().x, at->LocalPosition().y, particle->LocalPosition().z));
            }
        }
        if (wonChest && p->ChestTexture.Get() != nullptr) {
            const auto texture = p->ChestTexture;
            auto step = std::make_shared<float>(0.2f);
            // This tween moves nothing itself: its getter is constant and its setter empty. It
            // serves as a clock that starts after 0.25 seconds and runs for 0.5, and OnUpdate does
            // the work, setting brightness 0.2, then 0.3, 0.4 and so on, one step per update.
            Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f)
                .SetDelay(0.25f)
                .SetLink(texture.Get())
                .OnUpdate([texture, step] {
                    Brightness(texture, *step);
                    *step += 0.1f;
                });
        }
        // The panel counts as finished here, without waiting for the chest to brighten.
        p->Finish();
    });
}

// The marker count is shown as it is, since the loss card animates only the streak. After the
// entry and a 0.4 second pause the streak container swells, BreakStreak darkens it, and then the
// axes drop while the number runs down to 0.
void MultiplayerEndGamePanel::LoseQuickPlay(int previousWinStreak, int chestStreak) {
    SetMarkers(chestStreak);
    if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(LoseTitleKey, "{0}");
    if (Localization::LabelGroup* streak = StreakQuantityLabel.Get()) streak->SetText(std::to_string(previousWinStreak));
    CardEntryValues(PanelContainer, Foreground);
    Brightness(ChestTexture, 0.2f);
    _shown = "quick-play loss: streak " + std::to_string(previousWinStreak) + " -> 0, wins to a chest " + std::to_string(chestStreak);

    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    TweenHandle sequence = Tweens::MakeSequence();
    sequence.SetLink(this);
    CardEntry(sequence, PanelContainer, Foreground);
    sequence.AppendInterval(0.4f);
    TweenHandle swell = TransformTweens::Scale(TransformOf(StreakContainer), 1.0f, 0.2f);
    // Built by hand because BreakStreak depends on this step. With a container, it runs when the
    // swell completes; without one, it runs first and the 0.2 second pause follows, so later steps
    // keep their times.
    if (swell.IsActive()) {
        const auto container = StreakContainer;
        swell.OnStart([container] { SetScale(container, 2.0f); });
        swell.OnComplete([self] {
            if (MultiplayerEndGamePanel* p = self.Get()) p->BreakStreak();
        });
        sequence.Append(swell);
    } else {
        sequence.AppendCallback([self] {
            if (MultiplayerEndGamePanel* p = self.Get()) p->BreakStreak();
        });
        sequence.AppendInterval(0.2f);
    }
    TweenHandle left = TransformTweens::Rotate(TransformOf(StreakLeftAxe), Platform::Vector3(0.0f, 0.0f, -4.0f), 0.3f);
    // A missing axe gives an inactive handle, so the ease is set only on a real tween.
    if (left.IsActive()) left.SetEase(Ease::OutBounce);
    Append(sequence, left, 0.3f);
    TweenHandle right = TransformTweens::Rotate(TransformOf(StreakRightAxe), Platform::Vector3(0.0f, 0.0f, 4.0f), 0.3f);
    if (right.IsActive()) right.SetEase(Ease::OutBounce);
    Join(sequence, right);
    // Everything joined from the right axe onwards starts together with the left axe. The axes
    // take 0.3 seconds but the count and the shakes take 0.5, so this part lasts 0.5 seconds when
    // the labels are there.
    Join(sequence, Count(StreakQuantityLabel, previousWinStreak, 0, 0.5f));
    Platform::Transform* quantity = StreakQuantityLabel.Get() != nullptr ? StreakQuantityLabel.Get()->GetTransform() : nullptr;
    Platform::Transform* increment = StreakIncrementLabel.Get() != nullptr ? StreakIncrementLabel.Get()->GetTransform() : nullptr;
    TweenHandle shake = TransformTweens::ShakeLocalPosition(quantity, 0.5f, Platform::Vector3(10.0f, 10.0f, 0.0f), 20, 90.0f, true);
    if (shake.IsActive()) {
        const auto label = StreakQuantityLabel;
        // The count and this shake both last 0.5 seconds; writing the number once more makes the
        // label end on 0 whatever the count wrote last.
        shake.OnComplete([label] {
            if (Localization::LabelGroup* l = label.Get()) l->SetText("0");
        });
    }
    Join(sequence, shake);
    Join(sequence, TransformTweens::ShakeLocalPosition(increment, 0.5f, Platform::Vector3(10.0f, 10.0f, 0.0f), 20, 90.0f, true));
    Join(sequence, TransformTweens::Scale(quantity, 1.0f, 0.2f));
    sequence.OnComplete([self] {
        if (MultiplayerEndGamePanel* p = self.Get()) p->Finish();
    });
}

void MultiplayerEndGamePanel::BreakStreak() {
    SetScale(StreakContainer, 0.85f);
    // This tween runs on its own, outside the loss sequence, so the container recoils from 0.85 to
    // 1 while the axes are already falling and adds nothing to the sequence's length.
    TransformTweens::Scale(TransformOf(StreakContainer), 1.0f, 0.2f).SetLink(this);
    const auto darken = [](Platform::UI::Widget& widget) {
        Platform::Color color = widget.GetColor();
        // The alpha is kept aside and put back, so darkening does not alter how transparent a
        // widget is.
        const float alpha = color.a;
        Util::CVColorUtil::ChangeBrightness(color, 0.4f);
        color.a = alpha;
        widget.SetColor(color);
    };
    if (GameObject* container = StreakContainer.Get()) {
        // Passing true includes inactive children, so a sprite that is still hidden, such as one
        // of the broken frame if it lies under this container, is already dark when it is shown
        // below.
        for (Platform::UI::Sprite* sprite : container->GetComponentsInChildren<Platform::UI::Sprite>(true)) darken(*sprite);
    }
    // The pass above finds only sprites, so the text labels need one of their own.
    for (const auto* group : {&StreakQuantityLabel, &StreakIncrementLabel}) {
        if (Localization::LabelGroup* g = group->Get()) {
            for (const auto& label : g->Labels) {
                if (Platform::UI::Label* l = label.Get()) darken(*l);
            }
        }
    }
    ShowResultPart(StreakFrame, false);
    ShowResultPart(StreakFrameBroken, true);
}

void MultiplayerEndGamePanel::HideSkulls() {
    for (const auto& skull : RarityIcons) ShowWidget(skull, false);
}

void MultiplayerEndGamePanel::ShowLeague(int league) {
    const MultiplayerConfiguration* config = Config();
    // Held to at least 1, so the league helpers are not given a zero or negative group size, even
    // without a configuration.
    const int skullsPerLeague = config != nullptr ? std::max(config->MaxSkullsPerLeague, 1) : 1;
    if (LeagueIconHolder* icon = LeagueIcon.Get()) icon->SetLeague(league, true);
    if (Localization::LocalizeLabel* name = LeagueNameLabel.Get()) {
        if (Localization::LabelGroup* group = name->Group.Get()) MultiplayerUIUtils::SetupLeagueTierLabelGroup(*group, league);
        name->SetLabelKey(LeagueUtil::GetLeagueNameKey(league, skullsPerLeague), "{0}");
    }
    const int skulls = SharedUtil::Multiplayer::SharedLeagueUtil::GetSkullsByLeague(std::max(league, 1), skullsPerLeague);
    const int count = static_cast<int>(RarityIcons.size());
    const Platform::Color colour = MultiplayerUIUtils::GetSkullColor(league);
    for (int i = 0; i < count; ++i) {
        // Skulls fill from the end of the list: with 3 icons and 2 skulls, i >= 1 shows icons 1
        // and 2. When there are more skulls than icons, all icons are shown.
        ShowWidget(RarityIcons[static_cast<std::size_t>(i)], i >= count - skulls);
        if (Platform::UI::Sprite* skull = RarityIcons[static_cast<std::size_t>(i)].Get()) skull->SetColor(colour);
    }
    if (Platform::UI::Sprite* bar = LeagueProgressBar.Get()) bar->SetColor(colour);
    // This comes last because the table has to lay out the final set of visible skulls.
    if (Platform::UI::Table* table = RarityTable.Get()) table->Reposition();
}

// Both widths are fixed when the tween is made, and a progress from 0 to 1 blends between them.
// With a maximum of 200, going from 50 to 80 out of 100 gives widths 100 and 160, so halfway is
// 130. A target of 0 or less makes both ends full, and the bar stands still.
TweenHandle MultiplayerEndGamePanel::LeagueExperienceBarTween(int lastExperience, int currentExperience, int targetExperience, float duration,
                                                              Ease ease) {
    const int from = BarWidth(lastExperience, targetExperience, LeagueProgressBarMaxWidth);
    const int to = BarWidth(currentExperience, targetExperience, LeagueProgressBarMaxWidth);
    const auto bar = LeagueProgressBar;
    if (bar.Get() == nullptr) return {};
    auto progress = std::make_shared<float>(0.0f);
    TweenHandle tween = Tweens::To(
        [progress] { return *progress; },
        [bar, progress, from, to](float v) {
            *progress = v;
            const float width = static_cast<float>(from) + static_cast<float>(to - from) * v;
            if (Platform::UI::Sprite* b = bar.Get()) b->SetWidth(Platform::Mathf::FloatToInt(width));
        },
        1.0f, duration);
    // The starting width is applied when this step's turn comes, not while the sequence is built.
    // After a promotion this is what drops the full bar back to empty for the new league.
    tween.SetEase(ease).SetLink(bar.Get()).OnStart([bar, from] {
        if (Platform::UI::Sprite* b = bar.Get()) b->SetWidth(from);
    });
    return tween;
}

// Mind the parameter names: here targetExperience is the number the count ends on and
// experienceToNextLeague is the one after the slash, while in LeagueExperienceBarTween
// targetExperience is the full amount the bar is measured against. Counting from 50 to 80 with a
// threshold of 100 runs from "50/100" to "80/100".
TweenHandle MultiplayerEndGamePanel::LeagueExperienceTextTween(int lastExperience, int targetExperience, int experienceToNextLeague, float duration,
                                                               Ease ease, bool setInitial) {
    const auto label = LeagueProgressLabel;
    if (label.Get() == nullptr) return {};
    const auto text = [experienceToNextLeague](int value) { return std::to_string(value) + "/" + std::to_string(experienceToNextLeague); };
    // This is written at once, while the sequence is still being built. A tween for a later step
    // must pass false, or its text would replace the one the first step starts from.
    if (setInitial) label.Get()->SetLabelValue(text(lastExperience), "{0}");
    auto value = std::make_shared<float>(static_cast<float>(lastExperience));
    TweenHandle tween = Tweens::To(
        [value] { return *value; },
        [label, value, text](float v) {
            *value = v;
            if (Localization::LocalizeLabel* l = label.Get()) l->SetLabelValue(text(Platform::Mathf::FloatToInt(v)), "{0}");
        },
        static_cast<float>(targetExperience), duration);
    tween.SetEase(ease).SetLink(label.Get());
    return tween;
}

void MultiplayerEndGamePanel::WinChampionship() {
    ShowResultPart(PanelContainer, true);
    ShowResultPart(ChampionshipContainer, true);
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    const MultiplayerConfiguration* config = Config();
    const int league = data != nullptr ? data->League : 1;
    const int experience = data != nullptr ? data->Experience : 0;
    if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(WinTitleKey, "{0}");
    CardEntryValues(PanelContainer, Foreground);
    // The mode data already holds the new league, so a change means the card has to start one
    // league lower.
    const int before = LeagueUtil::ChangedLeague ? league - 1 : league;
    const int threshold = LeagueUtil::GetExperienceToNextLeague(before);
    const int last = LeagueUtil::LastPlayerExperience;
    // A league without a threshold promotes nobody: its bar only shows full.
    const bool promoted = threshold > 0 && last + (config != nullptr ? config->WinXpIncrement : 0) >= threshold;
    const bool atMax = LeagueUtil::PlayerWithMaxLeague();
    // The old league is drawn before the sequence starts; a promotion swaps in the new one later.
    ShowLeague(before);
    _shown = "championship win: league " + std::to_string(before) + " -> " + std::to_string(league) + ", experience " + std::to_string(last) +
             " -> " + std::to_string(experience);

    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    TweenHandle sequence = Tweens::MakeSequence();
    sequence.SetLink(this);
    CardEntry(sequence, PanelContainer, Foreground);
    Append(sequence, TransformTweens::Scale(TransformOf(PanelContainer), 1.0f, 0.25f), 0.25f);
    sequence.AppendCallback([self] {
        if (MultiplayerEndGamePanel* p = self.Get()) {
            ShowResultPart(p->ChampionshipFireLeft, true);
            ShowResultPart(p->ChampionshipFireRight, true);
        }
    });
    if (atMax) {
        _shown += ", at the maximum league";
        sequence.AppendCallback([self] {
            if (MultiplayerEndGamePanel* p = self.Get()) p->ShowMaxLeague();
        });
    } else {
        // On a promotion the first run stops at the old threshold, filling the bar, because the
        // new experience belongs to the next league's scale. Otherwise it runs straight to the new
        // experience.
        const int firstTarget = promoted ? threshold : experience;
        Append(sequence, LeagueExperienceBarTween(last, firstTarget, threshold, 1.0f, Ease::InExpo), 1.0f);
        Join(sequence, LeagueExperienceTextTween(last, firstTarget, threshold, 1.0f, Ease::InExpo, true));
    }
    if (promoted && !atMax) {
        _shown += ", promoted";
        // Hidden at once, before the sequence plays, so the player cannot leave in the middle of a
        // promotion. The completion step either shows it again or opens the chest popups, which
        // lead out themselves.
        ShowWidget(OkButton, false);
        // The league is swapped only after the first bar has filled. The second run then counts
        // from 0 to the experience in the new league, against that league's own threshold.
        sequence.AppendCallback([self, league] {
            MultiplayerEndGamePanel* p = self.Get();
            if (p == nullptr) return;
            p->HideSkulls();
            p->ShowLeague(league);
        });
        sequence.AppendInterval(0.25f);
        const int next = LeagueUtil::GetExperienceToNextLeague(league);
        Append(sequence, LeagueExperienceBarTween(0, experience, next, 0.8f, Ease::InExpo), 0.8f);
        Join(sequence, LeagueExperienceTextTween(0, experience, next, 0.8f, Ease::InExpo, false));
    }
    sequence.AppendInterval(0.2f);
    sequence.OnComplete([self] {
        MultiplayerEndGamePanel* p = self.Get();
        if (p == nullptr) return;
        p->Finish();
        // The chest is looked up when the sequence ends. The panel is already marked finished by
        // then, before any popup opens.
        if (LeagueUtil::ChestWon != nullptr) {
            p->OpenChestPopups();
            return;
        }
        // Without a chest there is no popup to leave by: the OK button a promotion hid comes back.
        ShowWidget(p->OkButton, true);
    });
}

// Replaces the counter with a fixed text and fills the bar, since there is no next threshold to
// count towards.
void MultiplayerEndGamePanel::ShowMaxLeague() {
    if (Localization::LocalizeLabel* label = LeagueProgressLabel.Get()) label->SetLabelKey(MaxLeagueKey, "{0}");
    if (Platform::UI::Sprite* bar = LeagueProgressBar.Get()) bar->SetWidth(std::max(LeagueProgressBarMaxWidth, 0));
}

// The league in the mode data is drawn as it stands, with no step for a change of league. The bar
// and the text run from the last experience to the current one and can go down: from 60 to 45 out
// of 100 with a maximum of 200, the width shrinks from 120 to 90.
void MultiplayerEndGamePanel::LoseChampionship() {
    ShowResultPart(PanelContainer, true);
    ShowResultPart(ChampionshipContainer, true);
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    const int league = data != nullptr ? data->League : 1;
    const int experience = data != nullptr ? data->Experience : 0;
    const int threshold = LeagueUtil::GetExperienceToNextLeague(league);
    if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(LoseTitleKey, "{0}");
    ShowLeague(league);
    CardEntryValues(PanelContainer, Foreground);
    const bool atMax = LeagueUtil::PlayerWithMaxLeague();
    _shown = "championship loss: league " + std::to_string(league) + ", experience " + std::to_string(LeagueUtil::LastPlayerExperience) + " -> " +
             std::to_string(experience);

    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    TweenHandle sequence = Tweens::MakeSequence();
    sequence.SetLink(this);
    CardEntry(sequence, PanelContainer, Foreground);
    if (atMax) {
        _shown += ", at the maximum league";
        sequence.AppendCallback([self] {
            if (MultiplayerEndGamePanel* p = self.Get()) p->ShowMaxLeague();
        });
    } else {
        Append(sequence, LeagueExperienceBarTween(LeagueUtil::LastPlayerExperience, experience, threshold, 1.0f, Ease::InExpo), 1.0f);
        Join(sequence, LeagueExperienceTextTween(LeagueUtil::LastPlayerExperience, experience, threshold, 1.0f, Ease::InExpo, true));
        sequence.AppendInterval(0.6f);
    }
    sequence.OnComplete([self] {
        if (MultiplayerEndGamePanel* p = self.Get()) p->Finish();
    });
}

void MultiplayerEndGamePanel::OpenChestPopups() {
    // The shared pointer is copied into the callbacks, so both popups show the same chest even if
    // LeagueUtil::ChestWon changes while they are open.
    const std::shared_ptr<POCO::Multiplayer::ChestContent> content = LeagueUtil::ChestWon;
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    if (popups == nullptr || services == nullptr) {
        // Nothing to show the chest in: the player still has the way out.
        ShowWidget(OkButton, true);
        return;
    }
    const Platform::ObjectRef<MultiplayerEndGamePanel> self(this);
    // The popups are chained: the opening popup closes and the rewards popup opens with the same
    // content, then closing that one leaves the screen. Both callbacks ignore the bool they
    // receive, so either answer moves on. The popup handler is fetched again each time, as it may
    // be gone by then.
    popups->OpenMultiplayerChestOpeningPopup(
        [self, content](bool, UI::GenericConfirmationPopup* opening) {
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            if (handler == nullptr) return;
            handler->ClosePopup(opening);
            handler->OpenMultiplayerRewardsPopup(
                [self](bool, UI::GenericConfirmationPopup* rewards) {
                    if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(rewards);
                    // Leaving goes through the same method as the OK button, which a promotion
                    // keeps hidden while the popups are open.
                    if (MultiplayerEndGamePanel* p = self.Get()) p->OnOkButton();
                },
                UI::PopupFill::For<MultiplayerRewardPopup>([content](MultiplayerRewardPopup& shown) { shown.Setup(content); }));
        },
        services->ChestOpening(content, ChestModelName));
}

// The way out for both the OK button and the rewards popup. Without a state machine nothing
// happens and the panel stays open.
void MultiplayerEndGamePanel::OnOkButton() {
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::Multiplayer_LairSceneState);
}

// Raises the flag and does nothing more; leaving the screen is up to OnOkButton.
void MultiplayerEndGamePanel::Finish() { _finished = true; }

// Points a cloned panel at its own copies of the widgets. A new reference field has to be added
// here as well, or the clone would go on driving the original's widget.
void MultiplayerEndGamePanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    for (auto* ref : {&PanelContainer, &QuickplayContainer, &StreakContainer, &StreakFrame, &StreakFrameBroken, &StreakLeftAxe, &StreakRightAxe,
                      &NewStreakParticle, &GoldDevil, &QuickplayFireLeft, &QuickplayFireRight, &ChampionshipContainer, &ChampionshipFireLeft,
                      &ChampionshipFireRight}) {
        *ref = map.Map(*ref);
    }
    for (auto& marker : VictoriesToChestMarkers) marker = map.Map(marker);
    for (auto* ref : {&Background, &Foreground, &ErrorMarker, &LeagueProgressBar}) *ref = map.Map(*ref);
    for (auto& skull : RarityIcons) skull = map.Map(skull);
    TitleLabel = map.Map(TitleLabel);
    LeagueNameLabel = map.Map(LeagueNameLabel);
    LeagueProgressLabel = map.Map(LeagueProgressLabel);
    StreakQuantityLabel = map.Map(StreakQuantityLabel);
    StreakIncrementLabel = map.Map(StreakIncrementLabel);
    ChestTexture = map.Map(ChestTexture);
    LeagueIcon = map.Map(LeagueIcon);
    RarityTable = map.Map(RarityTable);
    OkButton = map.Map(OkButton);
    // A clone starts with no result of its own. The bound flag is cleared because the original's
    // click handler refers to the original panel, so the clone must subscribe to its own button
    // when it starts.
    _shown.clear();
    _finished = false;
    _okBound = false;
}

}  // namespace Corvane::Multiplayer::GUI::Panels
