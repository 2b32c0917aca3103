#pragma once

#include <optional>
#include <string>

#include "net/records/base/WireTypes.h"
#include "net/records/config/UnitType.h"

namespace POCO {

// The unit-type text of a boss record: the controller, race, class, specialisation and special
// numbers, each as two decimal digits, one after the other ("0103020200" is a player-controlled
// Dragon Warrior with Spec1 and no special). Readers cut the text at fixed positions, so a number
// that two digits cannot hold would shift every number after it.
class UnitTypeText {
public:
    // The ten-digit text, or none when a number lies outside 0 to 99 (such a text would be misread).
    static std::optional<std::string> Format(const UnitType& type);
    // The unit type of a text; characters after the tenth are ignored, and each two-character piece
    // may carry a sign and blanks. A null text, one shorter than ten characters, or a piece that is
    // no decimal number throws Platform::MsgPack::DecodeError, like any other undecodable answer.
    static UnitType Parse(const Wire::Text& text);
};

}  // namespace POCO
