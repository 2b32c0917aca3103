#pragma once

#include <memory>

#include "items/bosses/BossInformation.h"
#include "platform/camera/Camera.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "ui/CVUIPanelType.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Lair {

// The boss rank-up popup. Confirmed in the lair it moves to the boss-selection scene, where
// RankUpFromLair asks again and reopens it to play at once; confirmed in the selection scene it asks
// "are you sure", hides the interface and ranks the boss of the focused slot up after 2 s. The
// popup's waits stop with it; the server's answer reaches it only while it exists.
class DedidezuvuzPopup : public UI::GenericConfirmationPopup {
public:
    int SelectedBossModelIndex = -1;
    // The camera of the "3DUI" layer, which draws the model and the effect above the interface; for
    // the show it looks from where the selection camera looks, so the model stays where it stood.
    Platform::ObjectRef<Platform::Camera> Camera3DUI;
    // The frame's alpha: 0 while the rank-up plays.
    float ContainerAlpha = 1.0f;
    bool RankedUp() const { return _rankedUp; }
    static constexpr float ShowSeconds = 2.0f;
    static constexpr const char* CheerState = "Cheer";
    static constexpr const char* LAYER_3DUI = "3DUI";

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void Confirm() override;
    void Cancel() override;
    void UpdateBossRank();
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task RankUpAfter(float seconds);
    void Answered();
    void PlaceCamera3DUI();
    // The show on the boss's model: it cheers in front of the interface with the rank-up effect and
    // shrinks back to its new level's size; at the end the popup closes and the selection returns.
    void PlayShow(Platform::GameObject* model, const std::shared_ptr<Units::Items::BossInformation>& boss);
    void ShowEnded(const std::shared_ptr<Units::Items::BossInformation>& boss);
    static void OpenOnInitialScene(UI::CVUIPanelType substate);

    bool _rankedUp = false;
    // One confirm and one rank-up request per popup.
    bool _confirmed = false;
    bool _sent = false;
};

}  // namespace Corvane::Lair
