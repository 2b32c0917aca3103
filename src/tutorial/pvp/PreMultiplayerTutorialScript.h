#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Tutorials {

// The question before the mode's introduction: a yes records the pre-introduction, which lets the
// introduction come before its level; a no ends the tutorial unrecorded, so the question comes again.
class PreMultiplayerTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view ANALYTICS_TUTORIAL_NAME = "QuickplaySkip";

    int ShowConfirmationPopup = 0;
    // After a yes, the manager chooses again once this tutorial is gone.
    bool PlayAnotherTutorial = false;

    void Answer(bool confirmed, UI::GenericConfirmationPopup* popup);
    UI::GenericConfirmationPopup* ConfirmationPopup() const { return _confirmationPopup.Get(); }
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    std::string _analyticsSpecificEventName = std::string("Mult - Tutorial - ") + std::string(ANALYTICS_TUTORIAL_NAME);
    bool _canPlayAnotherTutorial = false;
    bool _answered = false;
    Platform::ObjectRef<UI::GenericConfirmationPopup> _confirmationPopup;
};

}  // namespace Corvane::Tutorials
