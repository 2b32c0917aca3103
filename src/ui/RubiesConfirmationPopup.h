#pragma once

#include <string>

#include "platform/ui/Texture.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// The popup for a player short of rubies: the popup handler's description and a minion's picture of
// the pose TextureName, which is emptied when the popup has closed. A picture that arrives after the
// popup is gone reaches nothing.
class RubiesConfirmationPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Texture> MinionTexture;
    std::string TextureName;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
