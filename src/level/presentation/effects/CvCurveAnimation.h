#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/CoroutineUtil.h"
#include "level/presentation/effects/CvCurveInfo.h"
#include "level/presentation/effects/CvEffect.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Platform {
class Material;
class MeshFilter;
class Renderer;
class Transform;
}

namespace Corvane::Gameplay::Gfx {

class CvUvAnimation;

// The workhorse effect child: authored curves over a fixed duration drive its position, rotation,
// scale, material colour or property, texture offset or vertex colours. It can loop with a pause,
// fade its materials in after enabling and out when faded, play detached in world space, and switch
// itself off after one pass. A pass that ends without AutoDisable holds its last frame below rate 1.
class CvCurveAnimation : public CvEffect {
public:
    using CurveType = CvCurveInfo::CurveType;

    std::vector<CvCurveInfo> CurveList;
    float Duration = 0.6f;
    bool Repeat = false;
    float LoopInterval = 0.0f;
    bool AutoDisable = true;
    bool TrailUv = false;
    bool LineUv = false;
    bool FadeInOut = false;
    float FadeDuration = 0.05f;

    static constexpr const char* PossibleColorProperties[] = {"_Color", "_TintColor", "_EmisColor"};
    static constexpr const char* PossibleMaterialProperties[] = {"_DissolveFactor"};

    CvCurveAnimation();
    CvCurveAnimation(const CvCurveAnimation& other);
    ~CvCurveAnimation() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Awake() override;
    void Bake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ResetParent() override;
    void FadeOut() override;

    void ClearAllCurves() { CurveList.clear(); }
    void AddCurve() { CurveList.emplace_back(); }
    void RemoveCurve(int index);

    float ElapsedRate() const { return _elapsedRate; }
    float FadeStrength() const { return _fadeStrength; }
    bool Baked() const { return _baked; }

private:
    // Deactivates the object, first re-attaching a world-space instance to its baked parent.
    class DeactivationTask final : public Platform::IEnumerator {
    public:
        void Setup(CvCurveAnimation* owner);
        bool MoveNext() override;
        Platform::TaskYield& Current() override { return _current; }

    private:
        CvCurveAnimation* _owner = nullptr;
        int _step = 0;
        Platform::TaskYield _current;
    };
    // Fades the materials out over FadeDuration, waits twice that, then deactivates.
    class FadeOutTask final : public Platform::IEnumerator {
    public:
        void Setup(CvCurveAnimation* owner, float startTime);
        bool MoveNext() override;
        Platform::TaskYield& Current() override { return _current; }

    private:
        CvCurveAnimation* _owner = nullptr;
        float _startTime = 0.0f;
        int _step = 0;
        Platform::TaskYield _current;
    };

    void InitAnimationBake();
    void InitAnimation();
    void InitAnimation(std::size_t i);
    void ResetAnimation();
    void ClearAnimation();
    void UpdateAnimation(float elapsedRate);
    void AdvanceFade();
    void StartDeactivation();
    void CollectMaterials(bool recursive, bool color);
    bool ReattachToBakedParent();

    // Fade.
    float _fadeCount = 0.0f;
    float _fadeStrength = 1.0f;
    bool _fadingIn = false;
    bool _fadingOut = false;
    float _fadeAdvancedAt = -1.0f;

    std::unique_ptr<DeactivationTask> _deactivationTask;
    std::unique_ptr<FadeOutTask> _fadeOutTask;
    Tasks::CVCoroutine _deactivationHandle;
    Tasks::CVCoroutine _fadeOutHandle;

    // Position.
    Platform::Vector3 _originalPosition, _currentTargetPosition, _targetPosition, _originalLocalPosition;
    bool _hasPosAnimation = false, _hasPosAnimationX = false, _hasPosAnimationY = false, _hasPosAnimationZ = false;
    bool _isLocalPosition = false;
    // Rotation.
    Platform::Quaternion _originalRotation, _currentTargetRotation, _targetRotation, _originalLocalRotation;
    Platform::Vector3 _originalEulerAngles, _currentTargetEulerAngles, _originalLocalEulerAngles, _targetEulerAngles;
    bool _hasRotAnimation = false, _hasRotAnimationX = false, _hasRotAnimationY = false, _hasRotAnimationZ = false;
    bool _isLocalRotation = false;
    // Scale.
    Platform::Vector3 _currentTargetScale, _originalScale, _targetScale;
    bool _hasScaleAnimation = false, _hasScaleAnimationX = false, _hasScaleAnimationY = false,
         _hasScaleAnimationZ = false;
    bool _isScaleMultiplier = false;
    // Materials: colour curves and float curves keep their own lists.
    std::vector<std::shared_ptr<Platform::Material>> _colorMaterials;
    std::vector<std::string> _colorProperties;
    std::vector<std::shared_ptr<Platform::Material>> _floatMaterials;
    std::vector<std::string> _floatProperties;
    // Vertex colours.
    std::vector<Platform::ObjectRef<Platform::MeshFilter>> _meshFilters;
    std::vector<std::vector<Platform::Color32>> _meshColors;
    // Timing.
    float _startTime = 0.0f;
    float _elapsedRate = 0.0f;
    // Baked references (same object or below).
    Platform::ObjectRef<CvUvAnimation> _uvAnimation;
    Platform::ObjectRef<Platform::Renderer> _renderer;
    std::vector<Platform::ObjectRef<Platform::Renderer>> _renderers;
    Platform::ObjectRef<Platform::Transform> _transformParent;
    bool _baked = false;
    // Created before its bake: the bake runs the run-time set-up the creation could not.
    bool _awaitingSetUp = false;
};

}  // namespace Corvane::Gameplay::Gfx
