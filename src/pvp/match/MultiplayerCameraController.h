#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2.h"
#include "pvp/match/MultiplayerCameraConfig.h"

namespace Platform {
class Transform;
}

namespace Corvane::Multiplayer {

// The arena camera: it circles the centre at an angle, with a distance and height set by a zoom
// between 0 and 1, each smoothed towards its target every frame by LerpSpeed. The zoom the player had
// at the end of a battle is stored under "MultiplayerZoom" and taken again when the next battle's
// configuration comes in.
class MultiplayerCameraController final : public Platform::Component {
public:
    static constexpr const char* ZoomKey = "MultiplayerZoom";

    Platform::ObjectRef<Platform::GameObject> Camera;
    Platform::ObjectRef<Platform::GameObject> Center;
    Platform::ObjectRef<Platform::GameObject> Target;
    float Radius = 0.0f;
    float Height = 0.0f;
    float Position = 0.0f;
    Platform::Vector3 Offset;
    bool UseZoom = false;
    float Zoom = 0.0f;
    Platform::Vector2 RadiusRange{10.0f, 20.0f};
    Platform::Vector2 HeightRange{8.0f, 16.0f};
    float LerpSpeed = 0.1f;
    bool LookToTarget = true;

    void Setup();
    void SetCameraConfig(const MultiplayerCameraConfig& config) { _currentConfig = config; }
    void ResetCameraConfig();
    void UseZoomOGameStart();
    void CheckForSavedZoom();
    void SaveZoomOnEndGame(bool won);
    Platform::Vector3 GetCenterPosition() const;
    static Platform::Vector3 GetCircularPosition(float radius, float height, float position);

    void OnDestroy() override;
    void Update() override;

private:
    void CopyIn(const MultiplayerCameraConfig& config);

    std::optional<MultiplayerCameraConfig> _currentConfig;
    std::optional<MultiplayerCameraConfig> _previousCameraConfig;
    float _previousZoom = 0.0f;
    float _previousPosition = 0.0f;
    Platform::Vector3 _previousOffset;
    Platform::Vector3 _previousRadiusRange;
    Platform::Vector3 _previousHeightRange;
};

}  // namespace Corvane::Multiplayer
