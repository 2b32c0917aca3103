#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Util {

// Text equality that ignores case, with the culture-independent upper-case mapping (ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic); other characters compare as they are. An absent text is a
// null pointer: it equals only another absent text and hashes to -1.
//
// It also serves as hasher and key equality of unordered containers of std::string.
class StringEqualityComparer {
public:
    virtual ~StringEqualityComparer() = default;

    virtual bool Equals(const std::string* x, const std::string* y) const;
    virtual std::int32_t GetHashCode(const std::string* obj) const;

    static bool EqualsText(std::string_view x, std::string_view y);
    static std::int32_t HashText(std::string_view text);

    std::size_t operator()(const std::string& text) const { return static_cast<std::uint32_t>(HashText(text)); }
    bool operator()(const std::string& x, const std::string& y) const { return EqualsText(x, y); }
};

}  // namespace Corvane::Util
