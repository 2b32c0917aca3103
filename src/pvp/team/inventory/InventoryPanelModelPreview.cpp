/*
 * Shows a 3D model over the finger while a minion card is dragged. StartDrag stores the minion;
 * LateUpdate then follows the finger frame by frame and, once it has rested long enough, starts
 * LoadDraggedModel as a coroutine, which hangs the model under FakeContainer. From then on
 * LateUpdate moves the container and turns the model inside it. HideModel and ShowModel scale the
 * container and set _isOver, which both the timer and the load read. EndDrag releases the minion,
 * the model and the load.
 */
#include "pvp/team/inventory/InventoryPanelModelPreview.h"

#include <utility>

#include "core/util/LayerUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/DragDropItem.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Multiplayer {

namespace {
using Platform::GameObject;
using Platform::Vector3;
}  // namespace

void InventoryPanelModelPreview::RemapReferences(const Platform::CloneMap& map) {
    FakeContainer = map.Map(FakeContainer);
    InspectPlayerCamera = map.Map(InspectPlayerCamera);
    InterfaceCamera = map.Map(InterfaceCamera);
}

// A null card, another kind or a card without a minion record leaves the state untouched, so such
// a drag does not arm LateUpdate. The timer and _isLoading are reset so that each accepted drag
// gets its own wait and its own load.
void InventoryPanelModelPreview::StartDrag(ItemRenderer* dragged) {
    if (dragged == nullptr || dragged->PointerType != POCO::Multiplayer::ClassType::MINION) return;
    auto minion = dragged->GetMinion();
    if (minion == nullptr) return;
    _minionDragged = std::move(minion);
    _timerToShow = 0.0f;
    _isLoading = false;
}

// The argument is unused: the end of any drag clears the preview. A drag can end before or after
// the load has handed over its model, so both the model and the coroutine are dealt with.
void InventoryPanelModelPreview::EndDrag(ItemRenderer* dragged) {
    (void)dragged;
    _minionDragged.reset();
    _isLoading = false;
    if (GameObject* model = _draggedModel.Get()) Platform::Object::Destroy(model);
    _draggedModel = Platform::ObjectRef<GameObject>();
    StopCoroutine(_loading);
    _loading = Platform::TaskHandle();
}

void InventoryPanelModelPreview::HideModel() {
    // Set even when there is no model yet: LateUpdate then keeps the timer at zero, and a load
    // that finishes meanwhile leaves the container at scale zero.
    _isOver = true;
    GameObject* holder = FakeContainer.Get();
    if (_draggedModel.Get() != nullptr && holder != nullptr) ScaleIt(holder->GetTransform().LocalScale().x, 0.0f, FadeOutDuration, 0.0f);
}

void InventoryPanelModelPreview::ShowModel() {
    _isOver = false;
    GameObject* holder = FakeContainer.Get();
    // Growth starts from the container's present scale, so a fade-out interrupted at 0.4 continues
    // from 0.4 to 1 instead of jumping.
    if (_draggedModel.Get() != nullptr && holder != nullptr) ScaleIt(holder->GetTransform().LocalScale().x, 1.0f, FadeInDuration, ShowDelay);
}

void InventoryPanelModelPreview::ScaleIt(float start, float end, float duration, float delay) {
    GameObject* holder = FakeContainer.Get();
    if (holder == nullptr) return;
    Platform::Transform& t = holder->GetTransform();
    // An earlier scale tween must go first, or it would keep writing to the same transform as the
    // new one. The start scale is written after the kill and holds through the delay.
    Platform::Tweening::Tweens::Kill(&t, false);
    t.SetLocalScale(Vector3(start, start, start));
    Platform::Tweening::TransformTweens::Scale(&t, end, duration).SetDelay(delay);
}

Platform::Camera* InventoryPanelModelPreview::Interface() const {
    if (Platform::Camera* camera = InterfaceCamera.Get()) return camera;
    GameObject* tagged = GameObject::FindWithTag("GUICamera");
    return tagged != nullptr ? tagged->GetComponent<Platform::Camera>() : nullptr;
}

bool InventoryPanelModelPreview::FingerPosition(Vector3& p) const {
    const auto* drags = UI::UIDragDropUtils::Instance();
    Platform::UI::DragDropItem* clone = drags != nullptr ? drags->DraggedClone.Get() : nullptr;
    if (clone == nullptr || clone->GetTransform() == nullptr) return false;
    const Vector3 world = clone->GetTransform()->Position();
    const Platform::Camera* camera = Interface();
    p = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    // Depth is dropped so that LateUpdate measures the finger's movement in the screen plane
    // alone.
    p.z = 0.0f;
    return true;
}

void InventoryPanelModelPreview::LateUpdate() {
    // Armed by a minion card's drag only: other drags and idle frames look for no drag at all.
    if (_minionDragged == nullptr && _draggedModel.Get() == nullptr) return;
    Vector3 p;
    if (!FingerPosition(p)) return;
    if (GameObject* model = _draggedModel.Get()) {
        // The turn is absolute, measured from _startPos, not added up per frame. With
        // RotationSpeed 1 and a start at x = 400, a finger at 350 gives 50 degrees and one at 450
        // gives -50.
        const float turn = (_startPos.x - p.x) * RotationSpeed;
        const Vector3 euler = model->GetTransform().LocalEulerAngles();
        model->GetTransform().SetLocalEulerAngles(Vector3(euler.x, turn, euler.z));
        _rotation = turn;
        GameObject* holder = FakeContainer.Get();
        const Platform::Camera* inspect = InspectPlayerCamera.Get();
        if (holder != nullptr && inspect != nullptr) {
            const Vector3 at = inspect->ScreenToWorldPoint(Vector3(p.x, p.y, ScreenDepth));
            holder->GetTransform().SetPosition(at + Vector3(0.0f, Distance, 0.0f));
        }
    } else if (Vector3::Distance(Vector3(_lastPos.x, _lastPos.y, 0.0f), p) <= DistanceThreshold && !_isOver && _minionDragged != nullptr) {
        // Stillness is judged against the previous frame, not the start of the wait: with the
        // default threshold a drift of 4 pixels a frame still counts as resting, while 6 restarts
        // the timer.
        _timerToShow += Platform::Time::deltaTime();
        // With the default 0.3 and frames of 0.125 seconds the timer reads 0.125, 0.25, 0.375, so
        // the load starts on the third. _isLoading stays true after the load ends, which keeps a
        // failed load from being retried within the same drag.
        if (_timerToShow >= LoadingDuration && !_isLoading) {
            StopCoroutine(_loading);
            _loading = StartCoroutine(LoadDraggedModel(_minionDragged));
            _isLoading = true;
        }
    } else {
        _timerToShow = 0.0f;
    }
    _lastPos = Platform::Vector2(p.x, p.y);
}

Platform::Task InventoryPanelModelPreview::LoadDraggedModel(std::shared_ptr<POCO::Multiplayer::Minion> minion) {
    co_yield nullptr;
    const MinionGameData* game = minion != nullptr ? MinionUtils::GetMinionGameData(minion->ModelId) : nullptr;
    GameObject* holder = FakeContainer.Get();
    if (game == nullptr || holder == nullptr) co_return;
    // The board's loader, on a record of this drag's own.
    auto record = std::make_shared<ModelTileRenderer>();
    GameObject* arrived = nullptr;
    co_yield FormationTiles::LoadModel(record, 0, game->ModelTemplate, Platform::ObjectRef<Platform::Transform>(&holder->GetTransform()),
                                       [&arrived](GameObject* instance) { arrived = instance; });
    // The load spans frames, so the container is looked up again instead of trusting the pointer
    // taken before the wait.
    if (arrived == nullptr || FakeContainer.Get() == nullptr) co_return;
    Util::Layers::LayerUtil::SetLayerRecursively(arrived, Platform::LayerMask::NameToLayer("InspectBoss"));
    _draggedModel = arrived;
    _rotation = 0.0f;
    arrived->GetTransform().SetLocalScale(Vector3(Scale, Scale, Scale));
    if (_isOver) {
        // The card is over a spot, so the model waits at scale zero; ShowModel later grows it from
        // there.
        FakeContainer.Get()->GetTransform().SetLocalScale(Vector3::zero);
    } else {
        ScaleIt(0.0f, 1.0f, FadeInDuration, ShowDelay);
    }
    Vector3 p;
    // Taken when the model arrives, not when the drag began, so the turn starts at zero however
    // far the card has already travelled.
    if (FingerPosition(p)) _startPos = Platform::Vector2(p.x, p.y);
}

}  // namespace Corvane::Multiplayer
