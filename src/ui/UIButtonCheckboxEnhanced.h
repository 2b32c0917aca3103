#pragma once

#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

// An enhanced button that its group (UICheckboxHandler) selects and unselects. A choice by the player
// is only reported on OnSelect; the group decides the look.
class UIButtonCheckboxEnhanced : public UIButtonEnhanced {
public:
    bool StartSelected = false;
    // Its index in its group, set by the group.
    int ButtonIndex = 0;
    Platform::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color UnselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
    float SelectedScaleMultiplier = 0.0f;
    // Sound groups by name; empty is none.
    std::string SelectSoundGroup = "Click";
    std::string UnselectSoundGroup;

    // (index, force): raised when the checkbox is chosen.
    Callback<int, bool> OnSelect{1, false};

    void SelectButton();
    void UnselectButton();
    void ForceSelection() { OnClick(); }

    void OnClick() override;
    void OnLongPress(bool pressed, bool released) override;
    void Start() override;

private:
    void SetupCheckbox();
    void TweenLook(const Platform::Vector3& scale, const std::vector<Platform::Color>& colours, float highlight);

    bool _checkboxReady = false;
    std::vector<Platform::Color> _selectedColor;
    Platform::Vector3 _selectedScaleMultiplier;
    bool _hasSelectSound = false;
    bool _hasUnselectSound = false;
    Platform::Tweening::TweenHandle _lookScale;
    Platform::Tweening::TweenHandle _lookHighlight;
};

}  // namespace Corvane::UI
