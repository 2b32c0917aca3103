#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/Tutorial.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace POCO::Multiplayer {
struct ChestContent;
}
namespace Platform::UI {
class Texture;
class Widget;
}  // namespace Platform::UI
namespace Corvane::UI {
class GenericConfirmationPopup;
class PopupHandler;
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Tutorials {

// The tutorial's cage a mode tutorial opens on its cage step (the interface tutorial's first, the
// rematch's second): the cage drops in and bounces, its arrow shows, its button asks the server for
// the tutorial's cage once ("get_tutorial_chest", the loading overlay meanwhile), the cage's opening
// and its rewards are shown, and the rewards' close ends the step through the script's own exit.
// What a gone script asked for reaches nothing: every answer is held by a weak handle.
class ModeTutorialCageScript : public InterfaceTutorialScript {
public:
    Platform::ObjectRef<Platform::UI::Texture> ChestTexture;
    Platform::ObjectRef<UI::UIButtonEnhanced> ChestButton;
    Platform::ObjectRef<Platform::UI::Widget> ChestCollectArrow;
    Platform::ObjectRef<Platform::UI::Widget> CollectRewardArrow;

    // The template's cage button: asks for the tutorial's cage, once, on the cage step only.
    void OnCollectChest();
    void PopupClosed(UI::GenericConfirmationPopup* current, UI::GenericConfirmationPopup* previous);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // The cage's drop, after `delay` seconds; its arrow shows once it has landed.
    void ChestAnimation(float delay);
    // The cage's tweens stopped and the popups' list left (a script that finishes or goes).
    void StopListeningToPopups();
    void StopChestAnimation();
    // The mode tutorials' change of step, which no step cooldown holds back: through the game's timer
    // service, so a 0 s change shows at its next walk (never inside the press or check that asked for
    // it) and a longer one after that much game time. A script gone or finished meanwhile is reached by
    // none of them.
    void ShowStepAfter(float seconds, int index);

    virtual int CageStep() const = 0;
    virtual POCO::Multiplayer::Tutorial CageTutorial() const = 0;
    virtual std::string CageModel() const = 0;
    // The script's name for its log lines.
    virtual const char* CageScriptName() const = 0;
    // The rewards closed (or nothing to show them in): the cage step is over.
    virtual void CageOpened() = 0;

private:
    void ChestArrived(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content);
    void OpenRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content);

    std::vector<Platform::Tweening::TweenHandle> _chestTweens;
    bool _chestAsked = false;
    Platform::ObjectRef<UI::PopupHandler> _popups;
    bool _listeningToPopups = false;
};

}  // namespace Corvane::Tutorials
