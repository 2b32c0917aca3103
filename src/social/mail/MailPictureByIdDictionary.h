#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"

namespace Corvane::Social {

// The sender pictures of the built-in mail: picture id to the name of a texture of the bundle
// "sprites/mail".
class MailPictureByIdDictionary : public SerializableDictionary<int, std::string> {};

inline void from_json(const nlohmann::json& j, MailPictureByIdDictionary& d) {
    from_json(j, static_cast<SerializableDictionary<int, std::string>&>(d));
}

}  // namespace Corvane::Social
