#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

// The numbers of an asset document that no field of the game can take. Every numeric field is a
// whole number or a single-precision one, and the JSON library turns a number written with a
// fraction or an exponent into either by a plain cast, which is undefined beyond the field's range
// (7.7e38 into a 32-bit field): a document holding such a number beyond the range of a 32-bit whole
// number is refused as it is read, so that no field's conversion can overflow.
class AssetNumbers {
public:
    static constexpr double Limit = 2147483647.0;

    // Where the first such number lies, as a JSON pointer with its value ("/Bundles/0/Size = 1e+39");
    // empty when there is none. Walks without recursion: a document may nest as deep as it likes.
    static std::string FirstOutOfRange(const nlohmann::json& document);
};

}  // namespace Platform
