/*
 * Gives the lair's screens their confirmations, inputs and pickers behind the ILairPopups
 * interface. Answers come through the callback passed in, while a bool return tells whether the
 * popup could be opened, so a caller that gets false has to carry on by itself. The class holds no
 * state, and its methods find the popup handler when they are called.
 */
#pragma once

#include "screens/lair/ILairPopups.h"

namespace Corvane::Lair {

// The lair's popups on the scene's popup handler; the rubies popup through the player's popups.
// Without a handler nothing opens and no result is reported.
class LairPopups final : public ILairPopups {
public:
    void OpenConfirm(const std::string& title, const std::string& text, const std::string& confirmKey,
                     const std::string& cancelKey, Result result) override;
    void OpenConfirmPrice(const std::string& title, const std::string& text, const std::string& confirmKey,
                          const std::string& cancelKey, int price, int vipPoints, Result result) override;
    // False means no answer will come from this call, so anything held until the answer must be
    // released by the caller.
    bool OpenRubies(const std::string& text, Result result) override;
    bool OpenGold(const std::string& text, Result result) override;
    void OpenSimple(const std::string& title, const std::string& text, const std::string& buttonKey,
                    Result result) override;
    // The result may be called more than once: after a refused name the popup stays open and
    // reports again.
    void OpenInput(const std::string& text, const std::string& confirmKey, const std::string& cancelKey,
                   InputResult result) override;
    void OpenGameSettings(Result result) override;
    void OpenMultilineInput(int sizeLimit, const std::string& title, const std::string& confirmKey,
                            const std::string& cancelKey, const std::string& blankWarningKey, InputResult result) override;
    void OpenAccountLink(Result result) override;
    // Reports -1 as the icon when none can be read from the popup.
    void OpenPlayerIcon(const std::string& titleKey, IconResult result) override;
    void CloseTop() override;
    int TopRenderQueue() const override;
    void OpenSetRequest(const Units::Items::EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                        Units::UnitSpec unitSpec, SetChoice chosen) override;
    bool OpenEquipAfterCraft(const std::string& description, EquipChoice choice) override;
};

}  // namespace Corvane::Lair
