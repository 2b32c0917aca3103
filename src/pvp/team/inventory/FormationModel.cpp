/*
 * Moves the camera, home platform and boss figure between the lair view and the formation board,
 * and passes the board calls on to FormationTiles. Start records the poses the scene begins with;
 * ShowInventory tweens away from them and HideInventory tweens back, so Start must have run before
 * the return. The boss is handled at two levels: the inventory flights move EvilBossContainer,
 * while ShowBoss and HideBoss move EvilBoss, and each kills the tweens of its own target.
 * References are checked where they are used, so an absent scene object skips its step.
 */
#include "pvp/team/inventory/FormationModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"

namespace Corvane::Multiplayer {

namespace {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::TransformTweens;
using Platform::Tweening::Tweens;

Transform* TransformOf(const Platform::ObjectRef<GameObject>& object) {
    GameObject* found = object.Get();
    return found != nullptr ? &found->GetTransform() : nullptr;
}

Transform* MainCamera() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera != nullptr ? camera->GetTransform() : nullptr;
}

}  // namespace

void FormationModel::RemapReferences(const Platform::CloneMap& map) {
    Tiles = map.Map(Tiles);
    HomePlatform = map.Map(HomePlatform);
    Camera3D = map.Map(Camera3D);
    Eyes = map.Map(Eyes);
    EvilBossContainer = map.Map(EvilBossContainer);
    EvilBoss = map.Map(EvilBoss);
}

void FormationModel::Awake() { IFormationBoard::Current = this; }

void FormationModel::OnDestroy() {
    // Another model may have registered itself in the meantime, for instance when a new scene
    // wakes before the old one is gone; clearing without this check would drop the newer board.
    if (IFormationBoard::Current == this) IFormationBoard::Current = nullptr;
    SingletonComponent::OnDestroy();
}

void FormationModel::Start() {
    if (Transform* camera = MainCamera()) {
        _originalCameraPosition = camera->Position();
        _originalCameraRotation = camera->Rotation();
    }
    if (Transform* container = TransformOf(EvilBossContainer)) {
        _startPos = container->LocalPosition();
        const Vector3 euler = container->LocalEulerAngles();
        _startRotationX = euler.x;
        _startRotationY = euler.y;
        // The scale tweens here take a single number, so x stands for all three axes.
        _startScale = container->LocalScale().x;
    }
    if (Platform::Renderer* eyes = Eyes.Get()) {
        // BlinkEyes fades back to this colour, so it has to be read before SetEyes first changes
        // the material.
        if (Platform::Material* material = eyes->GetMaterial()) _eyesDefaultColor = material->GetColor(EyesColor);
    }
    if (GameObject* boss = EvilBoss.Get()) _evilBossAnimator = boss->GetComponent<Platform::Animator>();
    if (Transform* platform = TransformOf(HomePlatform)) _originalHomePlatformPosition = platform->Position();
    if (FormationTiles* tiles = Tiles.Get()) tiles->Setup();
    // Before the free cage's tutorial the lair shows no boss figure.
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    // With no shop services to ask, the figure is shown.
    if (GameObject* container = EvilBossContainer.Get()) container->SetActive(services == nullptr || services->FreeChestTutorialPlayed());
}

// The camera takes 0.75 s and the boss container 1.25 s, so the boss is still moving when the view
// has arrived.
void FormationModel::ShowInventory() {
    if (GameObject* platform = HomePlatform.Get()) platform->SetActive(false);
    if (FormationTiles* tiles = Tiles.Get()) tiles->AnimateTilesOpening();
    Transform* camera = MainCamera();
    Transform* view = TransformOf(Camera3D);
    if (camera != nullptr && view != nullptr) {
        Tweens::Kill(camera, true);
        TransformTweens::Move(camera, view->Position(), 0.75f);
        TransformTweens::Rotate(camera, view->EulerAngles(), 0.75f);
    }
    if (Transform* container = TransformOf(EvilBossContainer)) {
        Tweens::Kill(container, false);
        TransformTweens::LocalMove(container, EndPos, 1.25f);
        TransformTweens::LocalRotate(container, EndRotation, 1.25f);
        TransformTweens::Scale(container, EndScale, 1.25f);
    }
}

void FormationModel::HideInventory() {
    if (GameObject* platform = HomePlatform.Get()) {
        platform->SetActive(true);
        Transform& t = platform->GetTransform();
        t.SetPosition(_originalHomePlatformPosition + Vector3(0.0f, -10.0f, 0.0f));
        TransformTweens::LocalMove(&t, _originalHomePlatformPosition, 0.25f);
    }
    if (FormationTiles* tiles = Tiles.Get()) tiles->AnimateTilesClosing();
    if (Transform* camera = MainCamera()) {
        Tweens::Kill(camera, true);
        TransformTweens::Move(camera, _originalCameraPosition, 0.5f);
        TransformTweens::Rotate(camera, _originalCameraRotation.eulerAngles(), 0.5f);
    }
    if (Transform* container = TransformOf(EvilBossContainer)) {
        Tweens::Kill(container, false);
        TransformTweens::LocalMove(container, _startPos, 1.25f);
        TransformTweens::LocalRotate(container, Vector3(_startRotationX, _startRotationY, 0.0f), 1.25f);
        TransformTweens::Scale(container, _startScale, 1.25f);
    }
}

void FormationModel::SetEyes(const Platform::Color& color) {
    if (Platform::Renderer* eyes = Eyes.Get()) {
        if (Platform::Material* material = eyes->GetMaterial()) material->SetColor(EyesColor, color);
    }
}

void FormationModel::ShowBossAndBlink() {
    if (GameObject* container = EvilBossContainer.Get()) container->SetActive(true);
    // The eyes are set black for the entrance; the blink starts from the completion callback of
    // ShowBoss.
    SetEyes(Platform::Color::black);
    if (Platform::Animator* animator = _evilBossAnimator.Get()) {
        animator->Play("idleRare");
        animator->Play("idle", 0.5f);
    }
    // Held weakly, as the tween may finish after this model has been destroyed.
    Platform::ObjectRef<FormationModel> self(this);
    ShowBoss([self] {
        FormationModel* model = self.Get();
        if (model == nullptr) return;
        // An earlier blink still running would write the eye colour in the same frames as the new
        // one.
        model->StopCoroutine(model->_blink);
        model->_blink = model->StartCoroutine(model->BlinkEyes());
    });
}

// Starts the figure at HidePos, moves it to ShowOffset above its resting place, then lets it
// settle at local zero. onShow runs after both moves: with the default durations that is 0.25 +
// 0.25 = 0.5 s. It runs at once when there is no figure, and not at all if the figure is gone when
// the first move ends.
void FormationModel::ShowBoss(std::function<void()> onShow) {
    if (GameObject* container = EvilBossContainer.Get()) container->SetActive(true);
    Transform* boss = TransformOf(EvilBoss);
    if (boss == nullptr) {
        if (onShow) onShow();
        return;
    }
    Tweens::Kill(boss, true);
    boss->SetLocalPosition(HidePos);
    boss->SetLocalEulerAngles(HideRotation);
    Platform::ObjectRef<GameObject> figure = EvilBoss;
    const float settle = OffsetDuration;
    TransformTweens::LocalMove(boss, Vector3(0.0f, ShowOffset, 0.0f), HideDuration).OnComplete([figure, settle, onShow] {
        GameObject* shown = figure.Get();
        if (shown == nullptr) return;
        TransformTweens::LocalMove(&shown->GetTransform(), Vector3::zero, settle).SetEase(Ease::InOutQuad).OnComplete([onShow] {
            if (onShow) onShow();
        });
    });
    TransformTweens::LocalRotate(boss, Vector3::zero, HideDuration);
}

// onHide runs once the figure has reached HidePos, or at once without a figure. The container is
// switched off in the callback rather than up front, so that the exit can be seen.
void FormationModel::HideBoss(std::function<void()> onHide) {
    Transform* boss = TransformOf(EvilBoss);
    if (boss == nullptr) {
        if (GameObject* container = EvilBossContainer.Get()) container->SetActive(false);
        if (onHide) onHide();
        return;
    }
    Tweens::Kill(boss, true);
    Platform::ObjectRef<GameObject> container = EvilBossContainer;
    TransformTweens::LocalMove(boss, HidePos, HideDuration).SetEase(Ease::InQuad).OnComplete([container, onHide] {
        if (GameObject* hidden = container.Get()) hidden->SetActive(false);
        if (onHide) onHide();
    });
    TransformTweens::LocalRotate(boss, HideRotation, HideDuration).SetEase(Ease::InQuad);
}

// Black for 0.1 s, up to white in 0.2 s, then down to the default colour in 1 s. The loops draw
// before they test, so the frame that passes the limit still draws; clamp holds its factor at 1
// and each fade ends on its target colour.
Platform::Task FormationModel::BlinkEyes() {
    SetEyes(Platform::Color::black);
    co_yield Platform::WaitForSeconds{0.1f};
    float timer = 0.0f;
    do {
        timer += Platform::Time::deltaTime();
        // The square root makes the change fast at first: at 0.05 s the ratio is 0.25 and the
        // factor already 0.5.
        SetEyes(Platform::Color::Lerp(Platform::Color::black, Platform::Color::white, std::sqrt(std::clamp(timer / 0.2f, 0.0f, 1.0f))));
        co_yield nullptr;
    } while (timer < 0.2f);
    timer = 0.0f;
    do {
        timer += Platform::Time::deltaTime();
        // The timer needs no division here because the fade lasts one second; at 0.25 s the factor
        // is again 0.5.
        SetEyes(Platform::Color::Lerp(Platform::Color::white, _eyesDefaultColor, std::sqrt(std::clamp(timer, 0.0f, 1.0f))));
        co_yield nullptr;
    } while (timer < 1.0f);
}

// Start makes the same call; FormationTiles sets itself up once and ignores the repeat, so either
// may come first.
void FormationModel::Setup() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->Setup();
}
void FormationModel::ShowAlliesTiles(const POCO::Multiplayer::Formation& formation) {
    if (FormationTiles* tiles = Tiles.Get()) tiles->ShowAlliesTiles(formation);
}
void FormationModel::HideAlliesTiles() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->HideAlliesTiles();
}
void FormationModel::SetCurrentPartyFormation(const ItemFormation* formation) {
    if (FormationTiles* tiles = Tiles.Get()) tiles->SetCurrentPartyFormation(formation);
}
void FormationModel::FocusTile(int cell) {
    if (FormationTiles* tiles = Tiles.Get()) tiles->FocusTile(cell);
}
void FormationModel::UnfocusTile() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->UnfocusTile();
}
void FormationModel::SendSelectedTileToFront() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->SendSelectedTileToFront();
}
void FormationModel::SendSelectedTileBack() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->SendSelectedTileBack();
}
void FormationModel::HideAllStartHighlights() {
    if (FormationTiles* tiles = Tiles.Get()) tiles->HideAllStartHighlights();
}

}  // namespace Corvane::Multiplayer
