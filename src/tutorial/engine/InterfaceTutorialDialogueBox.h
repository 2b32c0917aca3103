#pragma once

#include <string>
#include <vector>

#include "app/localization/LocalizationLabelType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class GameObject;
namespace UI {
class Label;
class Widget;
}  // namespace UI
}  // namespace Platform

namespace Corvane::UI {
class CVUIAnimation;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// The minion speaker of an interface tutorial: one pose on screen at a time, each pose with its own
// label and next-button holder. The four pose lists go by the same index.
class InterfaceTutorialDialogueBox : public Platform::Component {
public:
    Platform::ObjectRef<InterfaceTutorialScript> TutorialScript;
    Platform::ObjectRef<Corvane::UI::CVUIAnimation> Animation;
    bool UseCustomEndAnimation = false;
    Platform::Vector3 CustomEndPosition{};
    std::vector<Platform::ObjectRef<Platform::GameObject>> PoseHolder;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> PoseWidget;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> Label;
    std::vector<Platform::ObjectRef<Platform::GameObject>> NextButtonHolder;

    static constexpr float PoseFadeSeconds = 0.2f;
    static constexpr float TalkAfterChangeSeconds = 0.2f;
    static constexpr float TalkOnSamePoseSeconds = 0.1f;

    // A pose the box does not have is ignored (the template is authored data and may be short).
    void ShowPose(int index, const std::string& soundTalkOverride);
    void HidePose(int index);
    // On the current pose; nothing before a pose is shown.
    // The text on the current pose's label, in the current language's font for the label's role (the
    // speakers' is RondaSeven).
    void ShowText(const std::string& text, Localization::LocalizationLabelType labelType = Localization::LocalizationLabelType::RondaSeven);
    void ToggleNextButton(bool active);
    int CurrentPose() const { return _currentActivePose; }
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasPose(int index) const;
    void PlaySound(const std::string& name, float delay) const;

    int _currentActivePose = -1;
    std::vector<Platform::Tweening::TweenHandle> _poseAlphaTweener;
};

}  // namespace Corvane::Tutorials
