#pragma once

#include <string>

namespace Corvane::UI {

// Checks what a player typed before it is sent: names (trimmed; too short, too long, empty or profane
// ones refused with a popup), guild names and descriptions (refused on the warning line, with the
// profanity popup for a profane text), and free messages (profanity only). Each check hands the trimmed
// text back through its argument and tells the caller whether to go on.
class InputValidationHelper {
public:
    static bool ValidateNameInput(std::string& text, int minChars, int maxChars, const std::string& popupTitleKey,
                                  const std::string& popupEmptyStringMsgKey, const std::string& popupShortStringMsgKey,
                                  const std::string& popupLongStringMsgKey, bool checkProfanity, bool showPopupMinion,
                                  const std::string& popupProfanityMsgKey, const std::string& popupProfanityBalloonMsgKey);
    static bool ValidatePlayerNameInput(std::string& text, int minChars, int maxChars, const std::string& popupTitleKey,
                                        const std::string& popupEmptyStringMsgKey,
                                        const std::string& popupShortStringMsgKey,
                                        const std::string& popupLongStringMsgKey, bool checkProfanity,
                                        bool showPopupMinion, const std::string& popupProfanityMsgKey,
                                        const std::string& popupProfanityBalloonMsgKey) {
        return ValidateNameInput(text, minChars, maxChars, popupTitleKey, popupEmptyStringMsgKey, popupShortStringMsgKey,
                                 popupLongStringMsgKey, checkProfanity, showPopupMinion, popupProfanityMsgKey,
                                 popupProfanityBalloonMsgKey);
    }
    static bool CheckForGuildInputOnEditOrCreation(std::string& name, std::string& description,
                                                   const std::string& nameDesired, const std::string& descDesired);
    static bool ValidateGuildEditInput(const std::string& nameInput, const std::string& descInput,
                                       const std::string& nameWarnKey, const std::string& descWarnKey,
                                       const std::string& nameAndDescWarnKey, bool checkProfanity,
                                       const std::string& popupProfanityMsgKey,
                                       const std::string& popupProfanityBalloonMsgKey);
    static bool ValidateGuildMessageOfTheDayInput(std::string& textInput, const std::string& popupTitleKey,
                                                  const std::string& popupMessageKey, bool checkProfanity,
                                                  const std::string& popupProfanityMsgKey,
                                                  const std::string& popupProfanityBalloonMsgKey);
    // The hired boss's feedback message takes the message of the day's check.
    static bool ValidateBossForHireFeedbackInput(std::string& textInput, const std::string& popupTitleKey,
                                                 const std::string& popupMessageKey, bool checkProfanity,
                                                 const std::string& popupProfanityMsgKey,
                                                 const std::string& popupProfanityBalloonMsgKey);
    // An absent or empty text as the empty text, any other as it is.
    static std::string IsTextIsEmpty(const std::string* text);
    // Letters, not bytes: a name's length counts its characters.
    static int LengthOf(const std::string& text);
    static std::string Trim(const std::string& text);

    static void OpenSimplePopupHelper(const std::string& titleKey, const std::string& msgKey, int minChars, int maxChars);
    static void OpenProfanityPopupHelper(const std::string& titleKey, const std::string& msgKey,
                                         const std::string& balloonMsgKey, bool showPopupMinion);
};

}  // namespace Corvane::UI
