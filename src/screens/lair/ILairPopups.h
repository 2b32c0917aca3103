#pragma once

#include <functional>
#include <string>

#include "items/EquipmentSetAsset.h"
#include "items/catalogues/EquipmentConfig.h"
#include "screens/lair/items/EquipAfterCraftOptions.h"

namespace Corvane::Lair {

// The popups the lair screens open, with texts already localised. Each result reports the
// player's answer once; the screens close what they open with CloseTop, usually inside the
// result. Results that capture a screen must be dropped by the implementation once the popup is
// gone; the screens guard their own lifetime as well.
class ILairPopups {
public:
    using Result = std::function<void(bool confirmed)>;
    using InputResult = std::function<void(bool confirmed, const std::string& text)>;

    virtual ~ILairPopups() = default;

    virtual void OpenConfirm(const std::string& title, const std::string& text, const std::string& confirmKey,
                             const std::string& cancelKey, Result result) = 0;
    virtual void OpenConfirmPrice(const std::string& title, const std::string& text, const std::string& confirmKey,
                                  const std::string& cancelKey, int price, int vipPoints, Result result) = 0;
    // The shop popups; false when none opened (its result never comes).
    virtual bool OpenRubies(const std::string& text, Result result) = 0;
    virtual bool OpenGold(const std::string& text, Result result) = 0;
    virtual void OpenSimple(const std::string& title, const std::string& text, const std::string& buttonKey,
                            Result result) = 0;
    virtual void OpenInput(const std::string& text, const std::string& confirmKey, const std::string& cancelKey,
                           InputResult result) = 0;
    virtual void OpenGameSettings(Result result) = 0;
    // A message of at most sizeLimit characters under a localised title, the blank-text warning a key;
    // the result hears the typed text trimmed. A scene without the popup opens nothing.
    virtual void OpenMultilineInput(int sizeLimit, const std::string& title, const std::string& confirmKey,
                                    const std::string& cancelKey, const std::string& blankWarningKey, InputResult result) {
        (void)sizeLimit;
        (void)title;
        (void)confirmKey;
        (void)cancelKey;
        (void)blankWarningKey;
        (void)result;
    }
    virtual void CloseTop() = 0;
    // The starting render queue of the top popup's panel, -1 when none is open. Read it before
    // closing the popup: a closed popup is on its way out.
    virtual int TopRenderQueue() const { return -1; }
    // The set popup of the schematics screens: the items of one set with the slot touched chosen; it
    // reports the equipment the player creates or requests (none when closed without a choice). A
    // scene without the popup opens nothing.
    using SetChoice = std::function<void(const Units::Items::EquipmentConfig* chosen)>;
    virtual void OpenSetRequest(const Units::Items::EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                                Units::UnitSpec unitSpec, SetChoice chosen) {
        (void)set;
        (void)slot;
        (void)unitSpec;
        (void)chosen;
    }
    // The offer after a craft with its three choices; a choice that is refused leaves it open. False
    // when the scene has no such popup (the caller offers a yes/no instead).
    using EquipChoice = std::function<void(Items::EquipAfterCraftOptions option)>;
    virtual bool OpenEquipAfterCraft(const std::string& description, EquipChoice choice) {
        (void)description;
        (void)choice;
        return false;
    }

    // The account-link popup of the first-start name panel; a scene without it opens nothing.
    virtual void OpenAccountLink(Result result) { (void)result; }
    // The player-avatar picker, titled with the text of `titleKey`; it reports the picked icon (-1 for
    // none) and closes itself. A scene without it opens nothing.
    using IconResult = std::function<void(bool confirmed, int icon)>;
    virtual void OpenPlayerIcon(const std::string& titleKey, IconResult result) {
        (void)titleKey;
        (void)result;
    }

    static inline ILairPopups* Current = nullptr;
};

}  // namespace Corvane::Lair
