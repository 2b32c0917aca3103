#pragma once

#include <string>
#include <vector>

namespace Corvane::Gameplay::Level {

// What a condition class reads of its own authored members from a condition tree. A member that is
// absent keeps its value; one of the wrong type makes the reader reject the whole root.
class LevelConditionFields {
public:
    virtual ~LevelConditionFields() = default;
    virtual void Int(const char* name, int& value) = 0;
    virtual void Float(const char* name, float& value) = 0;
    virtual void Bool(const char* name, bool& value) = 0;
    virtual void String(const char* name, std::string& value) = 0;
    virtual void StringList(const char* name, std::vector<std::string>& value) = 0;
};

}  // namespace Corvane::Gameplay::Level
