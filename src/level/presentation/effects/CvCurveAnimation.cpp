/*
 * Drives an object's transform, materials, texture movement and mesh colours from a list of curves
 * over one shared rate. Bake records the resting pose, the targets and the components involved;
 * InitAnimation adds what depends on the live instance, and both must have run before a frame can
 * be drawn. Each enable restarts the clock, and LateUpdate turns elapsed time into a rate that
 * UpdateAnimation feeds to the curves. An effect ends through two small tasks, one that fades and
 * one that reattaches and deactivates, which hold a pointer back to their owner.
 */
#include "level/presentation/effects/CvCurveAnimation.h"

#include <algorithm>

#include "core/loop/CoroutineUtil.h"
#include "core/util/CVRandom.h"
#include "level/presentation/effects/CvLineUvAnimation.h"
#include "level/presentation/effects/CvTrailUvAnimation.h"
#include "level/presentation/effects/CvUvAnimation.h"
#include "level/presentation/effects/GFXUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace Corvane::Gameplay::Gfx {

using Platform::Mathf;
using Platform::Vector3;

namespace {
float Now() { return Platform::Time::time(); }
}  // namespace

CvCurveAnimation::CvCurveAnimation()
    : _deactivationTask(std::make_unique<DeactivationTask>()), _fadeOutTask(std::make_unique<FadeOutTask>()) {}

// A copy takes over the settings and the baked data but gets tasks of its own, because a task
// points at one owner. Collected materials, task handles, clock and fade state are not carried
// over: Awake collects the materials again and OnEnable restarts the clock.
CvCurveAnimation::CvCurveAnimation(const CvCurveAnimation& other)
    : CvEffect(other),
      CurveList(other.CurveList),
      Duration(other.Duration),
      Repeat(other.Repeat),
      LoopInterval(other.LoopInterval),
      AutoDisable(other.AutoDisable),
      TrailUv(other.TrailUv),
      LineUv(other.LineUv),
      FadeInOut(other.FadeInOut),
      FadeDuration(other.FadeDuration),
      _deactivationTask(std::make_unique<DeactivationTask>()),
      _fadeOutTask(std::make_unique<FadeOutTask>()),
      _originalPosition(other._originalPosition),
      _currentTargetPosition(other._currentTargetPosition),
      _targetPosition(other._targetPosition),
      _originalLocalPosition(other._originalLocalPosition),
      _hasPosAnimation(other._hasPosAnimation),
      _hasPosAnimationX(other._hasPosAnimationX),
      _hasPosAnimationY(other._hasPosAnimationY),
      _hasPosAnimationZ(other._hasPosAnimationZ),
      _isLocalPosition(other._isLocalPosition),
      _originalRotation(other._originalRotation),
      _currentTargetRotation(other._currentTargetRotation),
      _targetRotation(other._targetRotation),
      _originalLocalRotation(other._originalLocalRotation),
      _originalEulerAngles(other._originalEulerAngles),
      _currentTargetEulerAngles(other._currentTargetEulerAngles),
      _originalLocalEulerAngles(other._originalLocalEulerAngles),
      _targetEulerAngles(other._targetEulerAngles),
      _hasRotAnimation(other._hasRotAnimation),
      _hasRotAnimationX(other._hasRotAnimationX),
      _hasRotAnimationY(other._hasRotAnimationY),
      _hasRotAnimationZ(other._hasRotAnimationZ),
      _isLocalRotation(other._isLocalRotation),
      _currentTargetScale(other._currentTargetScale),
      _originalScale(other._originalScale),
      _targetScale(other._targetScale),
      _hasScaleAnimation(other._hasScaleAnimation),
      _hasScaleAnimationX(other._hasScaleAnimationX),
      _hasScaleAnimationY(other._hasScaleAnimationY),
      _hasScaleAnimationZ(other._hasScaleAnimationZ),
      _isScaleMultiplier(other._isScaleMultiplier),
      _meshFilters(other._meshFilters),
      _meshColors(other._meshColors),
      _uvAnimation(other._uvAnimation),
      _renderer(other._renderer),
      _renderers(other._renderers),
      _transformParent(other._transformParent),
      _baked(other._baked) {}

CvCurveAnimation::~CvCurveAnimation() = default;

// Until this runs, a copy's references are still those of the effect it was copied from, so
// animating it would write to the source's renderers and meshes.
void CvCurveAnimation::RemapReferences(const Platform::CloneMap& map) {
    _uvAnimation = map.Map(_uvAnimation);
    _renderer = map.Map(_renderer);
    for (auto& r : _renderers) r = map.Map(r);
    for (auto& f : _meshFilters) f = map.Map(f);
    _transformParent = map.Map(_transformParent);
}

// An index out of range is ignored. The baked targets and axis flags still include the removed
// curve until the next Bake rebuilds them.
void CvCurveAnimation::RemoveCurve(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < CurveList.size()) CurveList.erase(CurveList.begin() + index);
}

// ---- baking --------------------------------------------------------------------------------------

void CvCurveAnimation::Bake() {
    Platform::GameObject* go = GetGameObject();
    // Bake with the object under its proper parent and in its resting pose: this parent and the
    // local pose read in InitAnimationBake are what the effect later returns to.
    _transformParent = GetTransform()->Parent();
    _renderer = go->GetComponent<Platform::Renderer>();
    _uvAnimation = go->GetComponent<CvUvAnimation>();
    _renderers.clear();
    for (Platform::Renderer* r : go->GetComponentsInChildren<Platform::Renderer>(true)) _renderers.emplace_back(r);
    // Has to be set before InitAnimation is called below, since that returns at once on an unbaked
    // effect.
    _baked = true;
    InitAnimationBake();
    // An instance whose effect is baked only once it exists was created unbaked, when the run-time
    // set-up had nothing to read: without it an animated scale would start from zero on its unnamed
    // axes, and a world-space position or rotation would snap its unnamed axes to the origin.
    if (_awaitingSetUp) {
        _awaitingSetUp = false;
        InitAnimation();
    }
}

// Adds up the targets of the enabled curves axis by axis, then gives each axis no curve names a
// neutral value. Two position curves on X with ValueScale 2 and 3 aim at x = 5. All targets and
// flags are cleared first, so baking again does not add to the old sums.
void CvCurveAnimation::InitAnimationBake() {
    _targetEulerAngles = _targetPosition = _targetScale = Vector3();
    _hasPosAnimation = _hasPosAnimationX = _hasPosAnimationY = _hasPosAnimationZ = false;
    _hasRotAnimation = _hasRotAnimationX = _hasRotAnimationY = _hasRotAnimationZ = false;
    _hasScaleAnimation = _hasScaleAnimationX = _hasScaleAnimationY = _hasScaleAnimationZ = false;
    Platform::Transform* t = GetTransform();
    for (const CvCurveInfo& curve : CurveList) {
        if (!curve.Enabled) continue;
        auto addAxes = [&curve](Vector3& target, bool& x, bool& y, bool& z) {
            if (curve.X) { x = true; target.x += curve.ValueScale; }
            if (curve.Y) { y = true; target.y += curve.ValueScale; }
            if (curve.Z) { z = true; target.z += curve.ValueScale; }
        };
        switch (curve.AnimationType) {
            case CurveType::Position:
                _hasPosAnimation = true;
                // One flag serves all position curves, and the last enabled one sets it; position
                // curves of one effect should therefore agree on local or world space. Rotation
                // does the same.
                _isLocalPosition = curve.Local;
                addAxes(_targetPosition, _hasPosAnimationX, _hasPosAnimationY, _hasPosAnimationZ);
                break;
            case CurveType::Rotation:
                _hasRotAnimation = true;
                _isLocalRotation = curve.Local;
                addAxes(_targetEulerAngles, _hasRotAnimationX, _hasRotAnimationY, _hasRotAnimationZ);
                break;
            case CurveType::Scale:
                _hasScaleAnimation = true;
                _isScaleMultiplier = curve.Multiplier;
                addAxes(_targetScale, _hasScaleAnimationX, _hasScaleAnimationY, _hasScaleAnimationZ);
                break;
            case CurveType::TextureUv:
                // A UV animation already on the object is used as it is. Otherwise one is added,
                // with LineUv taking precedence over TrailUv when both are set.
                if (!_uvAnimation) {
                    Platform::GameObject* go = GetGameObject();
                    CvUvAnimation* uv = LineUv    ? static_cast<CvUvAnimation*>(go->AddComponent<CvLineUvAnimation>())
                                        : TrailUv ? static_cast<CvUvAnimation*>(go->AddComponent<CvTrailUvAnimation>())
                                                  : go->AddComponent<CvUvAnimation>();
                    _uvAnimation = uv;
                }
                break;
            case CurveType::MeshColor: {
                // The mesh lists are shared, so a later mesh colour curve replaces what an earlier
                // one gathered.
                _meshFilters.clear();
                _meshColors.clear();
                std::vector<Platform::MeshFilter*> filters;
                if (curve.Recursive) {
                    filters = GetGameObject()->GetComponentsInChildren<Platform::MeshFilter>(true);
                } else if (auto* own = GetGameObject()->GetComponent<Platform::MeshFilter>()) {
                    filters.push_back(own);
                }
                for (Platform::MeshFilter* f : filters) {
                    // The two lists grow together, a filter without a mesh getting an empty colour
                    // list, so that index k means the same filter in both.
                    _meshFilters.emplace_back(f);
                    std::vector<Platform::Color32> colors;
                    if (Platform::Mesh* mesh = f->GetMesh()) {
                        colors = mesh->Colors32();
                        // A mesh without vertex colours still gets one per vertex to fill.
                        if (colors.empty()) colors.assign(static_cast<std::size_t>(mesh->VertexCount()), Platform::Color32());
                    }
                    _meshColors.push_back(std::move(colors));
                }
                break;
            }
            default:
                break;
        }
    }
    // Read even when no curve moves the object, because ReattachToBakedParent restores the local
    // position and rotation of any effect that was detached.
    _originalLocalPosition = t->LocalPosition();
    // Only local targets can be completed here. World-space ones wait for InitAnimation, when the
    // instance stands in its place.
    if (_hasPosAnimation && _isLocalPosition) {
        if (!_hasPosAnimationX) _targetPosition.x = _originalLocalPosition.x;
        if (!_hasPosAnimationY) _targetPosition.y = _originalLocalPosition.y;
        if (!_hasPosAnimationZ) _targetPosition.z = _originalLocalPosition.z;
    }
    _originalLocalRotation = t->LocalRotation();
    _originalLocalEulerAngles = t->LocalEulerAngles();
    if (_hasRotAnimation && _isLocalRotation) {
        if (!_hasRotAnimationX) _targetEulerAngles.x = _originalLocalEulerAngles.x;
        if (!_hasRotAnimationY) _targetEulerAngles.y = _originalLocalEulerAngles.y;
        if (!_hasRotAnimationZ) _targetEulerAngles.z = _originalLocalEulerAngles.z;
        _targetRotation = Platform::Quaternion::Euler(_targetEulerAngles);
    }
    _originalScale = t->LocalScale();
    if (_hasScaleAnimation) {
        // With a multiplier the target is a factor, so an axis left alone is 1; otherwise the
        // target is a scale, and such an axis keeps the original one.
        if (!_hasScaleAnimationX) _targetScale.x = _isScaleMultiplier ? 1.0f : _originalScale.x;
        if (!_hasScaleAnimationY) _targetScale.y = _isScaleMultiplier ? 1.0f : _originalScale.y;
        if (!_hasScaleAnimationZ) _targetScale.z = _isScaleMultiplier ? 1.0f : _originalScale.z;
    }
}

// ---- run-time set-up -----------------------------------------------------------------------------

void CvCurveAnimation::Awake() {
    _awaitingSetUp = !_baked;
    InitAnimation();
}

// Completes the set-up on the live instance: collects materials, reads the world-space start and
// prepares the values that UpdateAnimation overwrites axis by axis. It does nothing before Bake.
void CvCurveAnimation::InitAnimation() {
    if (!_baked) return;
    for (std::size_t i = 0; i < CurveList.size(); ++i) InitAnimation(i);
    Platform::Transform* t = GetTransform();
    if (_hasPosAnimation) {
        if (!_isLocalPosition) {
            // The world-space start is read here and not on each enable, so every run sets out
            // from where the object stood at set-up.
            _originalPosition = t->Position();
            if (!_hasPosAnimationX) _targetPosition.x = _originalPosition.x;
            if (!_hasPosAnimationY) _targetPosition.y = _originalPosition.y;
            if (!_hasPosAnimationZ) _targetPosition.z = _originalPosition.z;
        }
        // Starting from the target gives the unnamed axes their kept values; the named ones are
        // overwritten before the vector is written out.
        _currentTargetPosition = _targetPosition;
    }
    if (_hasRotAnimation) {
        if (!_isLocalRotation) {
            _originalRotation = t->Rotation();
            _originalEulerAngles = t->EulerAngles();
            if (!_hasRotAnimationX) _targetEulerAngles.x = _originalEulerAngles.x;
            if (!_hasRotAnimationY) _targetEulerAngles.y = _originalEulerAngles.y;
            if (!_hasRotAnimationZ) _targetEulerAngles.z = _originalEulerAngles.z;
            _targetRotation = Platform::Quaternion::Euler(_targetEulerAngles);
        }
        _currentTargetRotation = _targetRotation;
        _currentTargetEulerAngles = _targetEulerAngles;
    }
    // Starts from the original scale rather than the target, which may be a factor: a factor of 1
    // on an axis of scale 3 must leave 3, not 1.
    if (_hasScaleAnimation) _currentTargetScale = _originalScale;
}

// Gathers materials and, at the same index, the name of the property to drive. The first candidate
// the material has wins, and a material with none of them gets an empty name, which
// UpdateAnimation skips. There is one pair of lists for colours and one for floats, so a later
// curve of the same kind replaces the lists of an earlier one.
void CvCurveAnimation::CollectMaterials(bool recursive, bool color) {
    auto& materials = color ? _colorMaterials : _floatMaterials;
    auto& properties = color ? _colorProperties : _floatProperties;
    materials.clear();
    properties.clear();
    auto take = [&](Platform::Renderer* r) {
        if (r == nullptr) return;
        for (const auto& m : r->Materials()) {
            if (!m) continue;
            materials.push_back(m);
            std::string found;
            if (color) {
                for (const char* p : PossibleColorProperties) {
                    if (m->HasProperty(p)) { found = p; break; }
                }
            } else {
                for (const char* p : PossibleMaterialProperties) {
                    if (m->HasProperty(p)) { found = p; break; }
                }
            }
            properties.push_back(std::move(found));
        }
    };
    if (recursive) {
        // The renderers were listed at bake time, inactive children included; one that no longer
        // resolves is passed over.
        for (const auto& r : _renderers) take(r.Get());
    } else {
        take(_renderer.Get());
    }
}

// Prepares a single curve and marks it, so UpdateAnimation does not repeat the work each frame. A
// disabled curve stays unmarked and is prepared on its first update after being enabled.
void CvCurveAnimation::InitAnimation(std::size_t i) {
    CvCurveInfo& curve = CurveList[i];
    if (!curve.Enabled) return;
    switch (curve.AnimationType) {
        case CurveType::MaterialColor:
            CollectMaterials(curve.Recursive, true);
            break;
        case CurveType::MaterialProperty:
            CollectMaterials(curve.Recursive, false);
            break;
        case CurveType::TextureUv:
            if (CvUvAnimation* uv = _uvAnimation.Get()) {
                auto& random = Wrappers::CVRandom::GlobalRandom();
                // A named axis begins with a random speed between 0 and 1; the first update
                // replaces it with the curve's value.
                const float x = curve.X ? random.RangeF(0.0f, 1.0f) : 0.0f;
                const float y = curve.Y ? random.RangeF(0.0f, 1.0f) : 0.0f;
                uv->UpdateEffectSpeed(x, y);
            }
            break;
        default:
            break;
    }
    if (curve.AnimationType != CurveType::None) curve.Initialized = true;
}

// ---- activation ----------------------------------------------------------------------------------

void CvCurveAnimation::OnEnable() {
    ResetAnimation();
    if (StartDelay > 0.0f) {
        // Only the object's own renderer is hidden, and the next LateUpdate to run shows it again.
        if (Platform::Renderer* r = _renderer.Get()) r->SetEnabled(false);
    }
}

// Starts a run from rate 0. With WorldSimulation the object leaves its parent here, and
// ReattachToBakedParent is the way back.
void CvCurveAnimation::ResetAnimation() {
    if (!_baked) return;
    if (WorldSimulation) GetTransform()->SetParent(nullptr, true);
    _startTime = Now();
    _elapsedRate = 0.0f;
    if (FadeInOut) {
        // With fading the strength climbs from 0; without it the strength is full from the first
        // frame.
        _fadeStrength = 0.0f;
        _fadingIn = true;
    } else {
        _fadeStrength = 1.0f;
    }
    _fadingOut = false;
    _fadeCount = FadeDuration;
    // A time no frame has, so the first AdvanceFade of the new run is not taken for a repeat
    // within the same frame.
    _fadeAdvancedAt = -1.0f;
}

void CvCurveAnimation::LateUpdate() {
    if (!_baked) return;
    // Undoes the hiding from OnEnable. It also switches the renderer back on whenever something
    // else has turned it off, as long as this component is updated.
    if (Platform::Renderer* r = _renderer.Get(); r != nullptr && !r->Enabled()) r->SetEnabled(true);
    const float speed = EffectiveSpeed();
    const float now = Now();
    // Speed shortens the pass: a Duration of 3 at speed 2 is measured against 1.5 seconds.
    float rate = GFXUtil::Rate(now - _startTime, Duration / speed);
    _elapsedRate = rate;
    // A finished single pass writes no further pose. With AutoDisable this branch is reached each
    // frame until the object is inactive, which StartDeactivation allows for.
    if (rate >= 1.0f && !Repeat) {
        if (AutoDisable) StartDeactivation();
        return;
    }
    if (rate >= 1.0f) {
        ClearAnimation();
        const float interval = LoopInterval / speed;
        // The next pass starts in the future when there is a loop interval: 1 second at speed 2
        // puts it half a second ahead. The check keeps a division by a zero speed from making the
        // start time infinite or not a number, from which the clock could not recover.
        _startTime = now + (std::isfinite(interval) ? interval : 0.0f);
        _elapsedRate = 0.0f;
        // The pass still draws its end this frame; the new one begins with the next update.
        rate = 1.0f;
    }
    UpdateAnimation(rate);
}

// Counts _fadeCount down from FadeDuration and derives the strength from it. Only the material
// colour and material property curves call this, so an effect without either does not advance its
// fade.
void CvCurveAnimation::AdvanceFade() {
    // Once a frame, however many material curves there are.
    const float now = Now();
    if (_fadeAdvancedAt == now) return;
    _fadeAdvancedAt = now;
    if (_fadingIn || _fadingOut) {
        _fadeCount -= Platform::Time::deltaTime();
        const float length = FadeDuration > 0.0f ? FadeDuration : 0.0f;
        // With FadeDuration 2 and 0.5 seconds gone, the count is 1.5: fading in gives 0.25, fading
        // out 0.75. A zero duration jumps straight to the end value instead of dividing by zero.
        if (_fadingIn) _fadeStrength = length > 0.0f ? Mathf::Clamp01(1.0f - _fadeCount / length) : 1.0f;
        // Comes second on purpose of order: when both flags are set, fading out decides the
        // strength.
        if (_fadingOut) _fadeStrength = length > 0.0f ? Mathf::Clamp01(_fadeCount / length) : 0.0f;
    }
    if (_fadeCount <= 0.0f) _fadingIn = false;
}

// Evaluates the curves into the _currentTarget fields and writes the transform once at the end, so
// several curves can share a position, rotation or scale. Materials, UVs and meshes are written
// inside the loop.
void CvCurveAnimation::UpdateAnimation(float rate) {
    // A negative rate means the start time is still ahead, as between loops; what was last written
    // stays.
    if (rate < 0.0f) return;
    for (std::size_t i = 0; i < CurveList.size(); ++i) {
        CvCurveInfo& curve = CurveList[i];
        if (!curve.Enabled) continue;
        float v = curve.AnimationCurve.Evaluate(rate);
        // Position, rotation and scale already carry ValueScale in their baked targets, so scaling
        // v as well would apply it twice.
        if (curve.AnimationType == CurveType::None || curve.AnimationType == CurveType::TextureUv) v *= curve.ValueScale;
        if (!curve.Initialized) InitAnimation(i);
        switch (curve.AnimationType) {
            case CurveType::Position: {
                // The target is a place, not an offset: from x = 1 towards 5, a v of 0.25 gives 2.
                // Rotation works the same way on Euler angles.
                const Vector3& from = _isLocalPosition ? _originalLocalPosition : _originalPosition;
                if (curve.X) _currentTargetPosition.x = Mathf::Lerp(from.x, _targetPosition.x, v);
                if (curve.Y) _currentTargetPosition.y = Mathf::Lerp(from.y, _targetPosition.y, v);
                if (curve.Z) _currentTargetPosition.z = Mathf::Lerp(from.z, _targetPosition.z, v);
                break;
            }
            case CurveType::Rotation: {
                const Vector3& from = _isLocalRotation ? _originalLocalEulerAngles : _originalEulerAngles;
                if (curve.X) _currentTargetEulerAngles.x = Mathf::Lerp(from.x, _targetEulerAngles.x, v);
                if (curve.Y) _currentTargetEulerAngles.y = Mathf::Lerp(from.y, _targetEulerAngles.y, v);
                if (curve.Z) _currentTargetEulerAngles.z = Mathf::Lerp(from.z, _targetEulerAngles.z, v);
                break;
            }
            case CurveType::Scale: {
                // A factor of 1.5 on an original scale of 2 aims at 3, so a v of 0.5 gives 2.5.
                const Vector3 to = curve.Multiplier ? Vector3::Scale(_originalScale, _targetScale) : _targetScale;
                if (curve.X) _currentTargetScale.x = Mathf::Lerp(_originalScale.x, to.x, v);
                if (curve.Y) _currentTargetScale.y = Mathf::Lerp(_originalScale.y, to.y, v);
                if (curve.Z) _currentTargetScale.z = Mathf::Lerp(_originalScale.z, to.z, v);
                break;
            }
            case CurveType::MaterialColor: {
                AdvanceFade();
                Platform::Color c = Platform::Color::Lerp(curve.FromColor, curve.ToColor, v);
                // The fade touches alpha alone; the colour channels follow the curve unchanged.
                c.a *= _fadeStrength;
                for (std::size_t k = 0; k < _colorMaterials.size(); ++k) {
                    if (!_colorProperties[k].empty()) _colorMaterials[k]->SetColor(_colorProperties[k], c);
                }
                break;
            }
            case CurveType::MaterialProperty: {
                AdvanceFade();
                // Runs opposite to the alpha above: the property has its whole curve value at
                // strength 0 and reaches 0 at full strength. A v of 0.8 at strength 0.25 gives
                // 0.6.
                const float value = FadeInOut ? v * (1.0f - _fadeStrength) : v;
                for (std::size_t k = 0; k < _floatMaterials.size(); ++k) {
                    if (!_floatProperties[k].empty()) _floatMaterials[k]->SetFloat(_floatProperties[k], value);
                }
                break;
            }
            case CurveType::TextureUv:
                if (CvUvAnimation* uv = _uvAnimation.Get()) uv->UpdateEffectSpeed(curve.X ? v : 0.0f, curve.Y ? v : 0.0f);
                break;
            case CurveType::MeshColor: {
                const Platform::Color32 c(Platform::Color::Lerp(curve.FromColor, curve.ToColor, v));
                for (std::size_t k = 0; k < _meshColors.size(); ++k) {
                    // Reuses the list sized at bake time, giving every vertex the same colour; the
                    // mesh must keep its vertex count for the list to fit.
                    std::fill(_meshColors[k].begin(), _meshColors[k].end(), c);
                    if (Platform::MeshFilter* f = _meshFilters[k].Get()) {
                        if (Platform::Mesh* mesh = f->GetMesh()) mesh->SetColors32(_meshColors[k]);
                    }
                }
                break;
            }
            case CurveType::None:
                break;
        }
    }
    // Whole vectors are written, which is why the axes no curve names had to be filled with their
    // kept values beforehand.
    Platform::Transform* t = GetTransform();
    if (_hasPosAnimation) {
        if (_isLocalPosition) t->SetLocalPosition(_currentTargetPosition);
        else t->SetPosition(_currentTargetPosition);
    }
    if (_hasRotAnimation) {
        if (_isLocalRotation) t->SetLocalEulerAngles(_currentTargetEulerAngles);
        else t->SetEulerAngles(_currentTargetEulerAngles);
    }
    if (_hasScaleAnimation) t->SetLocalScale(_currentTargetScale);
}

// Returns position and rotation to their recorded start and resets the UVs, both when a pass
// repeats and when the object is disabled.
void CvCurveAnimation::ClearAnimation() {
    if (!_baked) return;
    Platform::Transform* t = GetTransform();
    for (const CvCurveInfo& curve : CurveList) {
        if (!curve.Enabled) continue;
        switch (curve.AnimationType) {
            case CurveType::Position:
                if (curve.Local) t->SetLocalPosition(_originalLocalPosition);
                else t->SetPosition(_originalPosition);
                break;
            case CurveType::Rotation:
                if (curve.Local) t->SetLocalRotation(_originalLocalRotation);
                else t->SetRotation(_originalRotation);
                break;
            case CurveType::TextureUv:
                if (CvUvAnimation* uv = _uvAnimation.Get()) uv->ResetUvs();
                break;
            case CurveType::MeshColor: {
                const Platform::Color32 from(curve.FromColor);
                for (auto& colors : _meshColors) std::fill(colors.begin(), colors.end(), from);
                break;
            }
            default:
                break;
        }
    }
}

// Returns true only if the object was actually moved back, which the deactivation task uses to
// wait a step. An effect without WorldSimulation, or already under its baked parent, is left
// untouched.
bool CvCurveAnimation::ReattachToBakedParent() {
    Platform::Transform* t = GetTransform();
    Platform::Transform* parent = _transformParent.Get();
    if (!WorldSimulation || t->Parent() == parent) return false;
    // The parent comes first, because the baked position and rotation are relative to it.
    t->SetParent(parent, false);
    t->SetLocalPosition(_originalLocalPosition);
    t->SetLocalRotation(_originalLocalRotation);
    return true;
}

void CvCurveAnimation::ResetParent() { ReattachToBakedParent(); }

void CvCurveAnimation::StartDeactivation() {
    // Refilling sets a waiting task back to its first step. That does not hold it up: once the
    // object is under its parent again, the first step goes straight on to deactivating.
    _deactivationTask->Setup(this);
    // Refilled while it waits: it is not scheduled a second time.
    if (Tasks::CoroutineUtil::IsRunning(_deactivationHandle)) return;
    // With no scheduler to step the task, the same two actions are done here at once.
    if (!Tasks::CoroutineUtil::IsSetUp()) {
        ReattachToBakedParent();
        GetGameObject()->SetActive(false);
        return;
    }
    _deactivationHandle = Tasks::CoroutineUtil::StartCVCoroutine(*_deactivationTask);
}

// Ignored on an inactive object. Calling it again while the task runs starts the fade and its
// waiting time over, since Setup clears the step and takes a new start time.
void CvCurveAnimation::FadeOut() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    _deactivationTask->Setup(this);
    _fadeOutTask->Setup(this, Now());
    if (Tasks::CoroutineUtil::IsRunning(_fadeOutHandle)) return;
    // Without a scheduler there is no fade: the object is switched off immediately.
    if (!Tasks::CoroutineUtil::IsSetUp()) {
        GetGameObject()->SetActive(false);
        return;
    }
    _fadeOutHandle = Tasks::CoroutineUtil::StartCVCoroutine(*_fadeOutTask);
}

void CvCurveAnimation::OnDisable() {
    CvEffect::OnDisable();
    ClearAnimation();
}

void CvCurveAnimation::OnDestroy() {
    // The scheduler steps the two tasks by reference: they go with this component.
    if (Tasks::CoroutineUtil::IsSetUp()) {
        Tasks::CoroutineUtil::StopCVCoroutine(_deactivationHandle);
        Tasks::CoroutineUtil::StopCVCoroutine(_fadeOutHandle);
    }
    _deactivationHandle = {};
    _fadeOutHandle = {};
    CvEffect::OnDestroy();
}

// ---- tasks ---------------------------------------------------------------------------------------

void CvCurveAnimation::DeactivationTask::Setup(CvCurveAnimation* owner) {
    // The task is reused, so both the owner and the step are set for each run.
    _owner = owner;
    _step = 0;
}

// Returning true asks for another step. A detached effect takes two, one to reattach and one to
// deactivate; any other is deactivated in the first.
bool CvCurveAnimation::DeactivationTask::MoveNext() {
    if (_owner == nullptr) return false;
    if (_step == 0) {
        _step = 1;
        if (_owner->ReattachToBakedParent()) return true;
    }
    _owner->GetGameObject()->SetActive(false);
    return false;
}

void CvCurveAnimation::FadeOutTask::Setup(CvCurveAnimation* owner, float startTime) {
    _owner = owner;
    _startTime = startTime;
    _step = 0;
}

// The first step only starts the fade, which AdvanceFade then carries out frame by frame; the
// later ones wait and finally hand over to the deactivation task.
bool CvCurveAnimation::FadeOutTask::MoveNext() {
    if (_owner == nullptr) return false;
    if (_step == 0) {
        _step = 1;
        _owner->_fadingOut = true;
        // A full count makes the fade run its whole length even if the effect was still fading in.
        _owner->_fadeCount = _owner->FadeDuration;
        return true;
    }
    // Waits twice the fade length from the FadeOut call: with FadeDuration 0.5, deactivation
    // starts once more than 1 second has passed.
    if (Now() - _startTime <= 2.0f * _owner->FadeDuration) return true;
    _owner->StartDeactivation();
    return false;
}

}  // namespace Corvane::Gameplay::Gfx
