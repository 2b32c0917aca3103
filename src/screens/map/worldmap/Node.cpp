/*
 * Keeps one place on the world map in step with the current playthrough: its title, texture, tint,
 * quest markers, timer and response to taps. SetNode is the centre. It runs on enable and at each
 * playthrough change, takes the last available level and derives the availability, tint and quest
 * flags from it. A timed location that was already played is then closed again by a countdown,
 * whose end reopens it. A tap waits one frame, then either hands the node to the map panel or
 * shows a warning. Update only bobs the info holder.
 */
#include "screens/map/worldmap/Node.h"

#include <algorithm>
#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/util/CVRandom.h"
#include "core/util/ExtensionMethods.h"
#include "meta/ranking/TimerLabelUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"
#include "ui/widgets/UISimplePosAnimator.h"

namespace Corvane::GUI::WorldMap {

namespace {

using Action0 = Callback<>::ActionType;

// With no current player nothing counts as completed, so a level that has dependencies stays
// closed.
bool Completed(int levelId) {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr &&
           std::find(player->Progression.begin(), player->Progression.end(), levelId) != player->Progression.end();
}

void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

// The holder has to be found before its position is read, because that position is the centre
// Update bobs around. The random starting phase, between 0 and 1 radian, keeps neighbouring nodes
// from moving in step.
void Node::Awake() {
    // A node laid out without its holder linked finds it by its name.
    if (InfosHolder.Get() == nullptr) Bake();
    UpdateNodeTitles();
    if (Platform::Transform* holder = InfosHolder.Get()) _startPosition = holder->LocalPosition();
    _sinMovement = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 1.0f);
}

// The timer is hidden before SetNode runs, since SetNode may start a countdown whose label has to
// stay visible. Both handlers are also called directly here, which catches up on changes that
// happened while the node was disabled.
void Node::OnEnable() {
    HideTimer();
    SetNode();
    Players::PlaythroughClientUtil::OnChangePlayThroughIndex.Register(Action0(this, &Node::SetNode));
    UpdateNodeTitles();
    Localization::LocalizationUtil::OnLanguageChanged.Register(Action0(this, &Node::UpdateNodeTitles));
}

// Mirrors OnEnable: each action is built again from the same object and method so that it matches
// the registered one.
void Node::OnDisable() {
    Players::PlaythroughClientUtil::OnChangePlayThroughIndex.Unregister(Action0(this, &Node::SetNode));
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Action0(this, &Node::UpdateNodeTitles));
    Ranking::TimerLabelUtil::Stop(TimerLabelConfig);
}

void Node::OnDestroy() { Ranking::TimerLabelUtil::Stop(TimerLabelConfig); }

// A handle can outlive its task, so a set handle alone does not mean that the countdown still
// runs.
bool Node::TimerRunning() const {
    const Platform::TaskHandle& task = TimerLabelConfig.UpdateTimerTask;
    return !task.IsNone() && Platform::TaskScheduler::IsRunning(task);
}

void Node::Update() {
    Platform::Transform* holder = InfosHolder.Get();
    if (holder == nullptr) return;
    // Written in place: a map of many nodes bobs without allocating per frame.
    holder->SetLocalPosition(_startPosition + Platform::Vector3{0.0f, 0.0f, std::sin(_sinMovement) * _sinMagnitude});
    // The phase advances by elapsed time, so the bobbing speed does not depend on the frame rate.
    // The offset is added to the stored start position, not to the last one, so no drift builds
    // up.
    _sinMovement += Platform::Time::deltaTime() * _sinSpeed;
}

void Node::Bake() {
    Platform::Transform* holder = Utils::ExtensionMethods::FindDeepChildren(GetTransform(), "Infos-Holder");
    if (holder == nullptr) return;
    InfosHolder = holder;
    if (auto* animator = holder->GetGameObject()->GetComponent<UI::UISimplePosAnimator>()) Platform::Object::DestroyImmediate(animator);
}

// Without an entry for the title font, labels keep their font and material but still get the new
// text and size.
void Node::UpdateNodeTitles() {
    if (Location == nullptr) return;
    const std::string title = Localization::LocalizationUtil::GetLocalizedText(Location->MapName);
    const auto font = Localization::LocalizationUtil::Fonts.find(NodeMapTitleFont);
    for (const TextMeshData& label : Labels) {
        Platform::TextMesh* shown = label.TextMesh.Get();
        if (shown == nullptr) continue;
        shown->SetText(title);
        if (font != Localization::LocalizationUtil::Fonts.end()) {
            shown->Font = font->second;
            // A text in the world draws with its font's material, known by the font's name.
            if (Platform::MeshRenderer* renderer = label.MeshRenderer.Get()) {
                const Platform::Material* worn = renderer->SharedMaterial();
                // Comparing names first avoids making a new material on each language change or
                // enable when the right one is already worn.
                if (worn == nullptr || worn->Name() != font->second) renderer->SetSharedMaterial(std::make_shared<Platform::Material>(font->second));
            }
        }
        shown->FontSize = DEFAULT_FONT_SIZE;
    }
}

void Node::Tint(const Platform::Color& color) {
    _tint = color;
    if (Platform::Renderer* renderer = NodeRenderer.Get()) {
        if (Platform::Material* material = renderer->GetMaterial()) material->SetColor("_TintColor", color);
    }
}

std::vector<Level::Level*> Node::AvailableLevels() const {
    if (Location == nullptr) return {};
    return Location->GetAvailableLevelByPlaythroughIndex(
        Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex(), [](const Level::Level& level) {
            // A level without dependencies passes at once. One that depends on levels 3 and 5
            // stays out while the progression holds only 3.
            return std::all_of(level.Dependencies.begin(), level.Dependencies.end(), Completed);
        });
}

void Node::SetNode() {
    // A countdown of an earlier recomputation would open the node whatever it is now.
    Ranking::TimerLabelUtil::StopAndHide(TimerLabelConfig);
    _lastAvailableLevelIndex = -1;
    const std::vector<Level::Level*> levels = AvailableLevels();
    // A node with nothing to offer in this playthrough forgets the level of the last one, so that
    // the detail panel never opens on a level of another playthrough.
    _lastAvailableLevel = nullptr;
    if (!levels.empty()) {
        _lastAvailableLevel = levels.back();
        // With three available levels the index is 2, the position of the level just taken; with
        // none it stays -1.
        _lastAvailableLevelIndex = static_cast<int>(levels.size()) - 1;
    }
    const int playthrough = Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex();
    const auto texture = std::find_if(TextureByPlaythoughs.begin(), TextureByPlaythoughs.end(),
                                      [playthrough](const TextureByPlaythough& entry) { return entry.PlaythroughIndex == playthrough; });
    Platform::Renderer* renderer = NodeRenderer.Get();
    // This comes before the early return below, so a node with no level to offer still gets the
    // playthrough's texture. Without a matching entry the material keeps the texture it has.
    if (texture != TextureByPlaythoughs.end() && renderer != nullptr) {
        if (Platform::Material* material = renderer->GetMaterial()) material->SetMainTexture(texture->Texture);
    }
    if (_lastAvailableLevel == nullptr) {
        _isAvailable = false;
        // The flags are cleared as well as the markers, so a later ShowInfos cannot bring back a
        // marker from the previous playthrough.
        DeactivateQuest();
        SetInactive(true);
        return;
    }
    _isAvailable = true;
    // This may briefly show a marker from the old quest flags; the quest branch right after sets
    // flags and markers afresh, so it has to follow.
    SetActive(true);
    if (Players::Player::IsCurrentlyActiveQuest(_lastAvailableLevel->IsOptional, _lastAvailableLevel->Id)) {
        ActivateQuest();
    } else {
        DeactivateQuest();
    }
    // Runs last because CreateTimer overrides the active state set above. The location's first
    // level decides the countdown, even when the node offers a later one.
    if (Location == nullptr || !Players::PlaythroughClientUtil::IsTimedLocation(*Location)) return;
    const Level::Level& timed = Location->Levels.front();
    if (Players::PlaythroughClientUtil::HasAlreadyPlayedPlaythroughLevel(timed.Id, timed.TimeInterval)) {
        CreateTimer(Players::PlaythroughClientUtil::GetLastPlaythroughLevelTime(timed.TimeInterval),
                    Players::PlaythroughClientUtil::GetNextPlaythroughLevelTime(timed.TimeInterval));
    }
}

// Exactly one of the two flags ends up set, and the other marker is hidden, so a node never shows
// both.
void Node::ActivateQuest() {
    const bool optional = _lastAvailableLevel != nullptr && _lastAvailableLevel->IsOptional;
    _hasOptionalQuest = optional;
    _hasActiveQuest = !optional;
    Show(QuestMarkerOptional, optional);
    Show(QuestMarker, !optional);
}

void Node::DeactivateQuest() {
    _hasActiveQuest = false;
    _hasOptionalQuest = false;
    Show(QuestMarker, false);
    Show(QuestMarkerOptional, false);
}

// With neither flag set the markers are left untouched; hiding them is DeactivateQuest's work.
void Node::ShowMarkersByFlags() {
    if (_hasActiveQuest) {
        Show(QuestMarker, true);
        Show(QuestMarkerOptional, false);
    } else if (_hasOptionalQuest) {
        Show(QuestMarker, false);
        Show(QuestMarkerOptional, true);
    }
}

// With changeColors false only the collider flag changes, while tint, infos and markers stay as
// they were.
void Node::SetActive(bool changeColors) {
    _colliderEnabled = true;
    if (!changeColors) return;
    Tint(ActiveTint);
    Show(ActiveInfos, true);
    Show(InactiveInfos, false);
    ShowMarkersByFlags();
}

void Node::SetInactive(bool changeColors) {
    _colliderEnabled = false;
    if (!changeColors) return;
    Tint(InactiveTint);
    Show(ActiveInfos, false);
    Show(InactiveInfos, true);
}

// The collider and quest flags are left alone, because ShowInfos rebuilds the same view from them.
void Node::HideInfos() {
    Show(ActiveInfos, false);
    Show(InactiveInfos, false);
    if (_hasActiveQuest) {
        Show(QuestMarker, false);
    } else if (_hasOptionalQuest) {
        Show(QuestMarkerOptional, false);
    }
}

void Node::ShowInfos() {
    Show(ActiveInfos, _colliderEnabled);
    Show(InactiveInfos, !_colliderEnabled);
    ShowMarkersByFlags();
}

// The node looks inactive and answers taps with a warning until the countdown ends, but it keeps
// its level and quest flags.
void Node::CreateTimer(Platform::DateTime start, Platform::DateTime end) {
    SetInactive(true);
    TimerLabelConfig.Start = start;
    TimerLabelConfig.End = end;
    _isAvailable = false;
    const Platform::ObjectRef<Node> self(this);
    // The callback holds a weak reference, so a countdown that ends after the node is gone does
    // nothing.
    Ranking::TimerLabelUtil::StartEventTimer(TimerLabelConfig, [self] {
        if (Node* node = self.Get()) node->TimerFinished();
    });
}

void Node::HideTimer() { Ranking::TimerLabelUtil::Hide(TimerLabelConfig.References); }

// Reopens the node with the level and quest flags of the last SetNode; nothing is recomputed here.
void Node::TimerFinished() {
    _isAvailable = true;
    SetActive(true);
    HideTimer();
}

void Node::OnTap() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups != nullptr && popups->CurrentPopup() != nullptr) return;
    // One wait at a time: a second tap in the same frame does not select twice.
    if (_tap.IsRunning()) return;
    _tap = StartCoroutine(TapNextFrame());
}

Platform::Task Node::TapNextFrame() {
    co_yield nullptr;
    // Read after the wait, so a playthrough change begun in the tap's own frame also cancels the
    // selection.
    if (MapPanel::ChangingPlaythrough) co_return;
    if (_isAvailable) {
        Platform::Audio::AudioManager::PlaySound("WorldMap-Node-Click");
        if (MapPanel* map = MapPanel::Instance()) map->SelectNode(this);
        co_return;
    }
    // The warning depends on whether level 46 is in the player's progression; without a player the
    // locked text is used.
    const char* key = Completed(46) ? "WarningPlayNotAvailableLevel" : "WarningPlayLockedLevel";
    if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) {
        warnings->Warning(Localization::LocalizationUtil::GetLocalizedText(key), 3.0f);
    }
}

}  // namespace Corvane::GUI::WorldMap
