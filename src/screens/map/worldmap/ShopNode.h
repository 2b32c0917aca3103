#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"

namespace Corvane::GUI::WorldMap {

// The event shop's node on the world map: it floats, dims while disabled, titles itself in the
// current language and, tapped while no popup is open and the map is not changing playthrough,
// opens the mystery shop a frame later. Its wait runs on the node, so it stops with it.
class ShopNode : public Platform::Component {
public:
    static constexpr int DEFAULT_FONT_SIZE = 60;
    static constexpr float _sinSpeed = 1.0f;
    static constexpr float _sinMagnitude = 0.025f;
    // The font role of the map's titles in the language configuration.
    static constexpr int NodeMapTitleFont = 3;
    static inline const Platform::Color ActiveTint{0.5f, 0.5f, 0.5f, 0.5f};
    static inline const Platform::Color InactiveTint{0.25f, 0.25f, 0.25f, 0.5f};

    Platform::ObjectRef<Platform::Transform> InfosHolder;
    Platform::ObjectRef<Platform::GameObject> ActiveInfos;
    Platform::ObjectRef<Platform::Transform> NodeCenter;
    float MovementSpeed = 0.0f;
    std::string MapTitleKey;
    Platform::ObjectRef<Platform::Renderer> NodeRenderer;
    bool IsAvailable = true;
    Platform::ObjectRef<Platform::UI::TouchArea> Collider;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> Labels;

    // The tap of its gesture.
    void OnTap();
    void SetTitles();
    void SetActive(bool active, bool colorChange);
    bool IsActive() const { return _active; }
    float Phase() const { return _sinMovement; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task OpenShopNextFrame();

    float _sinMovement = 0.0f;
    Platform::Vector3 _startPosition;
    bool _active = false;
    bool _listening = false;
    Platform::TaskHandle _tap;
};

}  // namespace Corvane::GUI::WorldMap
