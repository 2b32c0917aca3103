#pragma once

#include <string>
#include <string_view>

namespace Corvane::GUI {

// The names of the objective list's rows: a row key is a condition id as decimal text padded on the
// right with "0" to at least three characters, a child's key its parent's followed by its own, so a
// parent's key starts its children's and a name-ordered table keeps each tree together. Several
// conditions may share a key (12 and 120 both give "120"); the rows keep their order of creation.
class ObjectiveRowKeys {
public:
    static std::string Key(int conditionId) {
        std::string key = std::to_string(conditionId);
        if (key.size() < 3) key.append(3 - key.size(), '0');
        return key;
    }
    static std::string ChildKey(std::string_view parentKey, int conditionId) {
        return std::string(parentKey) + Key(conditionId);
    }
    // "{0} - {1}": the row key and the created object's name.
    static std::string RowName(std::string_view key, std::string_view objectName) {
        return std::string(key) + " - " + std::string(objectName);
    }
    static std::string HealthBarName(std::string_view rowName) { return std::string(rowName) + " - HealthBarGui"; }
};

}  // namespace Corvane::GUI
