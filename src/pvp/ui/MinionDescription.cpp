/*
 * Fills a minion panel from a record and overlays a preview of what a merge or box would give.
 * ShowMinion keeps its own copy of the minion and request, draws everything from that copy and
 * hooks the skill icons to the tooltip handlers. ShowDiff then changes the bars and level on top
 * of that drawing and starts coroutines that count stats up; HideDiff stops them and redraws from
 * the stored copy. Setup has to come before the first ShowMinion, since it builds the info block
 * and the league marks.
 */
#include "pvp/ui/MinionDescription.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "platform/engine/CloneMap.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/StatUI.h"
#include "platform/ui/DragDropItem.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Multiplayer {

namespace {

using Stat = POCO::Multiplayer::MinionStat;

// An unset or destroyed reference is skipped here and in the two helpers below, so a panel
// authored with only some of its widgets still draws the rest.
void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowBar(const Platform::ObjectRef<Platform::UI::Sprite>& bar, bool shown) {
    if (Platform::UI::Sprite* s = bar.Get()) s->GetGameObject()->SetActive(shown);
}

void Fill(const Platform::ObjectRef<Platform::UI::Sprite>& bar, float amount) {
    if (Platform::UI::Sprite* s = bar.Get()) s->FillAmount = amount;
}

std::string MaxText() {
    std::string text = Localization::LocalizationUtil::MainText("GenericMaxKey");
    for (char& c : text) {
        // Only ASCII letters are raised. Bytes from 0x80 up belong to multi-byte UTF-8 characters,
        // and changing them singly could break the text. The unsigned cast matters because toupper
        // is undefined for negative values other than EOF.
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

bool Dragging() {
    const UI::UIDragDropUtils* drags = UI::UIDragDropUtils::Instance();
    return drags != nullptr && drags->CheckIfObjectIsBeingDrag();
}

}  // namespace

void MinionDescription::Setup() {
    ++_setups;
    MultiplayerUIUtils::BuildInfoScreen(MinionInfoReferences);
    Platform::GameObject* mark = RarityTemplate.Get();
    Platform::UI::Grid* container = RarityContainer.Get();
    // The marks are built once: a repeated Setup finds the list filled and makes no further
    // copies.
    if (mark != nullptr && container != nullptr && _raritySprites.empty()) {
        for (int i = 0; i < LeagueMarks; ++i) {
            Platform::GameObject* copy = Platform::Object::Instantiate(mark, container->GetTransform());
            _raritySprites.emplace_back(copy->GetComponent<Platform::UI::Sprite>());
        }
        Platform::Object::Destroy(mark);
        RarityTemplate.Reset();
    }
    Show(ParticleMaxXp, false);
}

void MinionDescription::ShowMinion(const POCO::Multiplayer::Minion& minion) { ShowMinion(minion, ShowMinionRequest{}); }

void MinionDescription::ShowMinion(const POCO::Multiplayer::Minion& minion, const ShowMinionRequest& showRequest) {
    // Copies first: the caller may hand back the panel's own copy (HideDiff).
    POCO::Multiplayer::Minion shown = minion;
    ShowMinionRequest request = showRequest;
    _currentMinion = std::move(shown);
    _currentRequest = std::move(request);
    const POCO::Multiplayer::Minion& model = *_currentMinion;
    _shownModelId = model.ModelId;

    // The model id stands in as the name unless the catalogue is registered, has a row for the
    // model and that row has a name key.
    std::string name = std::to_string(model.ModelId);
    if (const auto catalogue = Util::Alias::Get<Slots::Minions>()) {
        const auto data = catalogue->find(model.ModelId);
        if (data != catalogue->end() && !data->second.NameKey.empty()) name = Util::LocalizedText::Get(data->second.NameKey);
    }
    if (Platform::UI::Label* label = NameLabel.Get()) label->SetText(name);

    // A minion whose archetype the catalogue lacks gets the question mark, as any unknown archetype.
    const auto kind = MinionUtils::GetMinionArchetypeByArchetypeId(model.ArchetypeId);
    if (Platform::UI::Sprite* icon = Icon.Get()) {
        icon->SpriteName = MultiplayerUIUtils::GetArchetypeIconName(kind);
    }
    // At the maximum level the text replaces the number and the experience block is hidden, as
    // there is no next level to fill towards.
    const bool capped = MinionUtils::IsLevelMax(model);
    if (Localization::LabelGroup* level = Level.Get()) level->SetText(capped ? MaxText() : std::to_string(model.Level));
    Show(ExperienceContainer, !capped);
    Show(LevelContainer, true);
    // From here the visibility changes made by ShowDiff are undone, which is why HideDiff can
    // restore the panel just by showing the stored minion again.
    Show(DiffLevelContainer, false);
    Fill(ExperienceBar, MinionUtils::GetNextLevelRatio(model));
    ShowBar(ExperienceBar, true);
    ShowBar(DiffExperienceBar, false);
    Show(ParticleMaxXp, false);
    ShowBar(ExtraExpBar, false);

    // Marks fill from the right; a league below 1 shows none and asks no colour.
    const int skulls = MultiplayerUIUtils::GetSkullsShown(model.League);
    const Platform::Color colour = skulls > 0 ? MultiplayerUIUtils::GetSkullColor(model.League) : Platform::Color::white;
    for (std::size_t i = 0; i < _raritySprites.size(); ++i) {
        Platform::UI::Sprite* mark = _raritySprites[i].Get();
        if (mark == nullptr) continue;
        // With two skulls and five marks the test is i >= 3, so only marks 3 and 4 are shown.
        mark->GetGameObject()->SetActive(static_cast<int>(i) >= LeagueMarks - skulls);
        mark->SetColor(colour);
    }
    if (Platform::UI::Grid* grid = RarityContainer.Get()) grid->Reposition();

    DrawMinionRequest draw = MinionUtils::GetDrawMinionRequest(model, _currentRequest);
    // The icons keep these across frames: they reach the panel only while it lives.
    const Platform::ObjectRef<MinionDescription> self(this);
    draw.OnLongClickStart = [self](const TooltipShowRequest& pressed) {
        if (MinionDescription* panel = self.Get()) panel->Handle_SkillLongClickStart(pressed);
    };
    draw.OnLongClickEnd = [self](const TooltipShowRequest& pressed) {
        if (MinionDescription* panel = self.Get()) panel->Handle_SkillLongClickEnd(pressed);
    };
    MultiplayerUIUtils::ShowMinion(MinionInfoReferences, draw);
}

// The difference's level picks the preview. Below 1 no level is gained: the level and stats stay
// as drawn, and the second bar shows the result's progress. From 1 up the panel switches to its
// level-up look and the stats are previewed too.
void MinionDescription::ShowDiff(const CalculatedMinion& diffMinion, const CalculatedMinion& originalMinion,
                                 const CalculatedMinion& resultMinion) {
    const float ratio = MinionUtils::GetNextLevelRatio(resultMinion.Xp, resultMinion.League, resultMinion.Level);
    if (diffMinion.Level < 1) {
        ShowBar(ExperienceBar, true);
        ShowBar(DiffExperienceBar, true);
        ShowBar(ExtraExpBar, false);
        Fill(DiffExperienceBar, ratio);
        return;
    }
    // The old level's bar is shown full, and the extra bar carries the progress within the new
    // level. A result ratio of 0.3 gives 1.0 on the first and 0.3 on the second.
    Fill(ExperienceBar, 1.0f);
    ShowBar(ExperienceBar, true);
    ShowBar(DiffExperienceBar, false);
    Show(ParticleMaxXp, true);
    Show(LevelContainer, false);
    Show(DiffLevelContainer, true);
    ShowBar(ExtraExpBar, true);
    Fill(ExtraExpBar, ratio);
    if (Localization::LabelGroup* level = DiffLevel.Get()) {
        level->SetText(MinionUtils::IsLevelMax(resultMinion.League, resultMinion.Level) ? MaxText() : std::to_string(resultMinion.Level));
    }
    // Counts from an earlier preview must end before new ones start, or two coroutines would write
    // different numbers to the same widget.
    StopAnimations();
    ShowStatsDiff(diffMinion, originalMinion, resultMinion);
}

void MinionDescription::ShowStatsDiff(const CalculatedMinion& diffMinion, const CalculatedMinion& originalMinion,
                                      const CalculatedMinion& resultMinion) {
    const auto& widgets = MinionInfoReferences.StatUIs;
    // Widgets are paired with stats by position, so the widget list must follow the order of
    // AllStats. The shorter list sets the limit, which keeps both indexes in range.
    const std::size_t count = std::min(widgets.size(), MultiplayerUtils::AllStats.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Stat stat = MultiplayerUtils::AllStats[i];
        int difference = 0;
        int before = 0;
        int after = 0;
        switch (stat) {
            case Stat::HEALTH:
                difference = diffMinion.Health;
                before = originalMinion.Health;
                after = resultMinion.Health;
                break;
            case Stat::ATTACK:
                difference = diffMinion.Attack;
                before = originalMinion.Attack;
                after = resultMinion.Attack;
                break;
            // This continue acts on the for loop: stats other than health and attack are passed
            // over and keep their drawn value.
            default: continue;
        }
        // Only gains are previewed; a difference of zero or less leaves the widget's colour and
        // value alone.
        if (difference < 1) continue;
        GUI::StatUI* widget = widgets[i].Get();
        if (widget == nullptr) continue;
        widget->SetDiffColor();
        if (AnimateDiff) {
            // The handle is kept so that StopAnimations can end the count early.
            _animations.push_back(StartCoroutine(Animate(Platform::ObjectRef<GUI::StatUI>(widget), before, after, stat)));
        } else {
            widget->SetValue(MultiplayerUIUtils::FormatMinionStat(stat, after));
        }
    }
}

// Counts from the original to the final value along a cube root, quick at first and slower towards
// the end. With 100 to 200 over 0.5 seconds, at 0.0625 seconds the ratio is 0.125 and its cube
// root 0.5, so 150 is shown.
Platform::Task MinionDescription::Animate(Platform::ObjectRef<GUI::StatUI> statUI, int original, int final, Stat stat) {
    float timer = 0.0f;
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the final value.
    while (timer < DiffDuration) {
        const float ratio = std::clamp(timer / DiffDuration, 0.0f, 1.0f);
        const float eased = Platform::Mathf::Pow(ratio, 0.33333334f);
        const int shown = Platform::Mathf::RoundToInt(static_cast<float>(original) + static_cast<float>(final - original) * eased);
        // The widget is looked up again on each pass because it may be destroyed between frames.
        if (GUI::StatUI* widget = statUI.Get()) widget->SetValue(MultiplayerUIUtils::FormatMinionStat(stat, shown));
        timer += Platform::Time::deltaTime();
        co_yield nullptr;
    }
    // The loop ends before the ratio is drawn at 1, so the exact result is written here.
    if (GUI::StatUI* widget = statUI.Get()) widget->SetValue(MultiplayerUIUtils::FormatMinionStat(stat, final));
}

// A stopped count leaves its widget at the last number drawn; the caller has to redraw or start a
// new count.
void MinionDescription::StopAnimations() {
    for (const Platform::TaskHandle& handle : _animations) StopCoroutine(handle);
    _animations.clear();
}

std::size_t MinionDescription::RunningAnimations() const {
    // Finished counts stay in the list until the next StopAnimations, so its size alone would
    // overstate what is running.
    return static_cast<std::size_t>(std::count_if(_animations.begin(), _animations.end(), [](const Platform::TaskHandle& h) { return h.IsRunning(); }));
}

void MinionDescription::HideDiff() {
    StopAnimations();
    if (!_currentMinion) return;
    ShowMinion(*_currentMinion, _currentRequest);
}

void MinionDescription::Handle_SkillLongClickStart(const TooltipShowRequest& request) {
    // A press held while a card is being dragged opens no tooltip.
    if (Dragging()) return;
    // A second press before the first let go replaces its tooltip rather than leaving it behind.
    if (MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) _tooltip.Reset();
    // The request arrives const, so a copy takes this panel's own tooltip offset.
    TooltipShowRequest shown = request;
    shown.TooltipOffset = MinionInfoReferences.TooltipOffset;
    Followers::Tooltip::LocalizeTooltipFollower* tooltip = nullptr;
    MultiplayerUIUtils::ShowSmallTooltip(shown, tooltip);
    _tooltip = tooltip;
    // The choice screen's model camera goes behind the tooltip while it shows.
    MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
}

void MinionDescription::Handle_SkillLongClickEnd(const TooltipShowRequest& /*request*/) {
    // When no tooltip was hidden, as after a press ignored during a drag, the camera depth is left
    // alone.
    if (!MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) return;
    _tooltip.Reset();
    MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
}

void MinionDescription::OnDestroy() {
    // A panel gone while a skill is pressed leaves no tooltip following it.
    if (MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) _tooltip.Reset();
}

void MinionDescription::RemapReferences(const Platform::CloneMap& map) {
    NameLabel = map.Map(NameLabel);
    MinionInfoReferences.RemapReferences(map);
    Icon = map.Map(Icon);
    Level = map.Map(Level);
    DiffLevel = map.Map(DiffLevel);
    LevelContainer = map.Map(LevelContainer);
    DiffLevelContainer = map.Map(DiffLevelContainer);
    ExperienceContainer = map.Map(ExperienceContainer);
    ExperienceBar = map.Map(ExperienceBar);
    DiffExperienceBar = map.Map(DiffExperienceBar);
    ExtraExpBar = map.Map(ExtraExpBar);
    ParticleMaxXp = map.Map(ParticleMaxXp);
    RarityTemplate = map.Map(RarityTemplate);
    RarityContainer = map.Map(RarityContainer);
    // These hold the original's marks, counts and tooltip. The clone must not recolour, stop or
    // hide them, and an empty mark list lets its own Setup build marks if the template is still
    // there.
    _raritySprites.clear();
    _animations.clear();
    _tooltip.Reset();
}

}  // namespace Corvane::Multiplayer
