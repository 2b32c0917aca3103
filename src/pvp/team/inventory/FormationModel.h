#pragma once

#include <functional>

#include "core/registry/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "pvp/team/inventory/IFormationBoard.h"

namespace Platform {
class Animator;
class Renderer;
}  // namespace Platform

namespace Corvane::Multiplayer {

class FormationTiles;

// The mode lair's 3D stage: the camera's flight between the lair view and the formation board, the
// home platform, the boss figure with its show, hide and blink, and the board itself. While it is
// in a scene it is the inventory screen's formation board (IFormationBoard::Current), and gives
// that up when it goes, so the screen never reaches a board that has left with its scene.
class FormationModel : public Utils::SingletonComponent<FormationModel>, public IFormationBoard {
public:
    Platform::ObjectRef<FormationTiles> Tiles;
    Platform::ObjectRef<Platform::GameObject> HomePlatform;
    Platform::ObjectRef<Platform::GameObject> Camera3D;
    Platform::ObjectRef<Platform::Renderer> Eyes;
    Platform::ObjectRef<Platform::GameObject> EvilBossContainer;
    Platform::ObjectRef<Platform::GameObject> EvilBoss;
    Platform::Vector3 EndPos;
    Platform::Vector3 EndRotation;
    float EndScale = 1.0f;
    float ShowOffset = 1.0f;
    float OffsetDuration = 0.25f;
    Platform::Vector3 HidePos;
    Platform::Vector3 HideRotation;
    float HideDuration = 0.25f;

    static constexpr const char* EyesColor = "_TintColor";

    void ShowInventory() override;
    void HideInventory() override;
    void ShowBossAndBlink() override;
    void ShowBoss(std::function<void()> onShow);
    void HideBoss(std::function<void()> onHide);
    Platform::Task BlinkEyes();

    // The board's part, handed to the tiles.
    void Setup() override;
    void ShowAlliesTiles(const POCO::Multiplayer::Formation& formation) override;
    void HideAlliesTiles() override;
    void SetCurrentPartyFormation(const ItemFormation* formation) override;
    void FocusTile(int cell) override;
    void UnfocusTile() override;
    void SendSelectedTileToFront() override;
    void SendSelectedTileBack() override;
    void HideAllStartHighlights() override;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetEyes(const Platform::Color& color);

    Platform::Vector3 _startPos;
    float _startRotationX = 0.0f;
    float _startRotationY = 0.0f;
    float _startScale = 1.0f;
    Platform::Color _eyesDefaultColor;
    Platform::Vector3 _originalCameraPosition;
    Platform::Quaternion _originalCameraRotation;
    Platform::Vector3 _originalHomePlatformPosition;
    Platform::ObjectRef<Platform::Animator> _evilBossAnimator;
    Platform::TaskHandle _blink;
};

}  // namespace Corvane::Multiplayer
