#pragma once

#include <string>
#include <vector>

#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "meta/ranking/TimerLabelConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "screens/map/worldmap/TextMeshData.h"
#include "screens/map/worldmap/TextureByPlaythough.h"

namespace Corvane::GUI::WorldMap {

// One place on a world map: a location drawn as a tappable marker with its name, an open or locked
// look, a quest marker when it holds the next story level or an optional level, and a countdown
// while a timed location waits for its next interval. Its infos holder bobs along local z.
//
// Lifetime: the tap's one-frame wait is a task of this node, so it stops with it; the countdown runs
// on the persistent host, so the node stops it when disabled or destroyed and its end step holds the
// node weakly. The world map is reached through its weak instance and only if it still exists.
class Node : public Platform::Component {
public:
    static constexpr int DEFAULT_FONT_SIZE = 60;
    static constexpr float _sinSpeed = 1.0f;
    static constexpr float _sinMagnitude = 0.025f;
    // The label role whose font the node's titles take.
    static constexpr int NodeMapTitleFont = 3;
    static inline const Platform::Color ActiveTint{0.5f, 0.5f, 0.5f, 0.5f};
    static inline const Platform::Color InactiveTint{0.25f, 0.25f, 0.25f, 0.5f};

    // The location; owned by the configuration holder for the run.
    Level::LocationAsset* Location = nullptr;
    Platform::ObjectRef<Platform::Transform> InfosHolder;
    Platform::ObjectRef<Platform::GameObject> ActiveInfos;
    Platform::ObjectRef<Platform::GameObject> InactiveInfos;
    Platform::ObjectRef<Platform::GameObject> QuestMarker;
    Platform::ObjectRef<Platform::GameObject> QuestMarkerOptional;
    Platform::ObjectRef<Platform::Transform> NodeCenter;
    // The name labels: texts drawn in the world, each with its renderer.
    std::vector<TextMeshData> Labels;
    // The countdown of a timed location played in its current slot.
    Ranking::TimerLabelConfig TimerLabelConfig;
    // The node's model: its material wears the playthrough's texture and the open or locked tint.
    Platform::ObjectRef<Platform::Renderer> NodeRenderer;
    std::vector<TextureByPlaythough> TextureByPlaythoughs;

    bool IsAvailable() const { return _isAvailable; }
    bool HasActiveQuest() const { return _hasActiveQuest; }
    bool HasOptionalQuest() const { return _hasOptionalQuest; }
    // The level the detail panel opens on; none while no level is available.
    Level::Level* LastAvailableLevel() const { return _lastAvailableLevel; }
    int LastAvailableLevelIndex() const { return _lastAvailableLevelIndex; }
    // The tap target: off while the node is locked or waiting and while the map has a node selected.
    bool ColliderEnabled() const { return _colliderEnabled; }
    // The tint last given by the open or locked look.
    Platform::Color TintColor() const { return _tint; }
    bool TimerRunning() const;

    // The node's levels of the current playthrough that are active and whose dependencies the
    // player has completed, in the location's order.
    std::vector<Level::Level*> AvailableLevels() const;
    void SetNode();
    void SetActive(bool changeColors);
    void SetInactive(bool changeColors);
    void ShowInfos();
    void HideInfos();
    void UpdateNodeTitles();
    // The deep child named "Infos-Holder" becomes the holder that bobs; a position animator of its
    // own would fight the bob, so it goes at once.
    void Bake();
    void ActivateQuest();
    void DeactivateQuest();
    // Locks the node and counts down to `end` (the next slot of its timed level), opening it then.
    void CreateTimer(Platform::DateTime start, Platform::DateTime end);
    void HideTimer();
    void TimerFinished();
    // A tap of the gesture: dropped while a popup is open; one frame later it selects the node or
    // warns why it is closed, unless the playthrough is changing.
    void OnTap();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Platform::Task TapNextFrame();
    void ShowMarkersByFlags();

    bool _isAvailable = false;
    bool _hasActiveQuest = false;
    bool _hasOptionalQuest = false;
    bool _colliderEnabled = false;
    Platform::Color _tint{0.0f, 0.0f, 0.0f, 0.0f};
    void Tint(const Platform::Color& color);
    Level::Level* _lastAvailableLevel = nullptr;
    int _lastAvailableLevelIndex = -1;
    float _sinMovement = 0.0f;
    Platform::Vector3 _startPosition{};
    Platform::TaskHandle _tap{};
};

}  // namespace Corvane::GUI::WorldMap
