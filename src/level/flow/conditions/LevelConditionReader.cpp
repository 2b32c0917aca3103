/*
 * Builds a level's condition templates from their JSON texts. Templates passes each text to Read,
 * which limits its size and nesting, parses it and gives the root object to a TreeReader. That
 * creates the condition named by the type, fills its members through Fields and recurses into its
 * children. Bad data at any depth throws BadTree, which Read turns into an error text and a null
 * result, so a root is kept whole or dropped whole.
 */
#include "level/flow/conditions/LevelConditionReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "level/flow/Level.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionTypes.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

namespace {

using Json = nlohmann::json;

// A reason the root is dropped.
struct BadTree : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Objects nest three JSON levels per condition (the condition, its Childs list object, the values).
constexpr int MaxJsonDepth = LevelConditionReader::MaxDepth * 3 + 8;

// Reduces a qualified name to its class: "Game.Level.Sample, Game" is cut at the comma to
// "Game.Level.Sample", then after the last dot to "Sample". A bare name passes unchanged. The
// result is a view into the argument, whose text must outlive it.
std::string_view ClassName(std::string_view typeName) {
    const auto comma = typeName.find(',');
    if (comma != std::string_view::npos) typeName = typeName.substr(0, comma);
    while (!typeName.empty() && typeName.back() == ' ') typeName.remove_suffix(1);
    const auto dot = typeName.rfind('.');
    if (dot != std::string_view::npos) typeName = typeName.substr(dot + 1);
    return typeName;
}

// Holds a reference to the JSON object, which must outlive it. For numbers and booleans a null
// counts as absent and the value stays; for a text or a list of texts a null empties the value.
class Fields final : public LevelConditionFields {
public:
    explicit Fields(const Json& object) : _object(object) {}

    void Int(const char* name, int& value) override {
        const Json* v = Find(name);
        if (v == nullptr) return;
        // A number written with a fraction, even 3.0, is parsed as floating point and rejected
        // here.
        if (!v->is_number_integer()) throw BadTree(std::string("\"") + name + "\" is not an integer");
        // Large unsigned numbers are capped before they become signed. 18446744073709551615 would
        // otherwise wrap to -1 and pass the range check; capped to 1099511627776, it is still far
        // beyond int and is rejected.
        const auto wide = v->is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(v->get<std::uint64_t>(), 1ull << 40))
                                                  : v->get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            throw BadTree(std::string("\"") + name + "\" is out of range");
        }
        value = static_cast<int>(wide);
    }
    void Float(const char* name, float& value) override {
        const Json* v = Find(name);
        if (v == nullptr) return;
        // Whole numbers are accepted too: 3 reads as 3.0.
        if (!v->is_number()) throw BadTree(std::string("\"") + name + "\" is not a number");
        // A number beyond single precision would turn infinite (or be undefined to convert).
        const double wide = v->get<double>();
        // 1e39 is finite as a double but exceeds the largest float, about 3.4e38, so it is
        // rejected.
        if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
            throw BadTree(std::string("\"") + name + "\" is not a finite number");
        }
        value = static_cast<float>(wide);
    }
    void Bool(const char* name, bool& value) override {
        const Json* v = Find(name);
        if (v == nullptr) return;
        if (!v->is_boolean()) throw BadTree(std::string("\"") + name + "\" is not a boolean");
        value = v->get<bool>();
    }
    void String(const char* name, std::string& value) override {
        // Looks the member up directly, since Find would make null and absent look the same.
        auto it = _object.find(name);
        if (it == _object.end()) return;
        if (it->is_null()) {
            value.clear();
            return;
        }
        if (!it->is_string()) throw BadTree(std::string("\"") + name + "\" is not a text");
        value = it->get<std::string>();
    }
    void StringList(const char* name, std::vector<std::string>& value) override {
        auto it = _object.find(name);
        if (it == _object.end()) return;
        // The authored list replaces the default one rather than adding to it.
        value.clear();
        if (it->is_null()) return;
        const Json& values = Values(*it, name);
        for (const auto& e : values) {
            if (!e.is_string()) throw BadTree(std::string("\"") + name + "\" holds a value that is not a text");
            value.push_back(e.get<std::string>());
        }
    }

    // A list is an array, or an object with its elements under "$values".
    static const Json& Values(const Json& list, const char* name) {
        if (list.is_array()) return list;
        if (list.is_object()) {
            auto values = list.find("$values");
            if (values != list.end() && values->is_array()) return *values;
        }
        // An object whose "$values" is missing or is not an array ends up here as well.
        throw BadTree(std::string("\"") + name + "\" is not a list");
    }

private:
    const Json* Find(const char* name) const {
        auto it = _object.find(name);
        if (it == _object.end() || it->is_null()) return nullptr;
        return &*it;
    }
    const Json& _object;
};

// One reader serves one root text, so ids need to be unique within that text and a Father cannot
// point into another root.
class TreeReader {
public:
    // Depth starts at 1 for the root. The base members and the children are read before
    // ReadFields, so a class reading its own members finds those in place.
    LevelConditionPtr ReadCondition(const Json& object, int depth) {
        if (depth > LevelConditionReader::MaxDepth) throw BadTree("conditions nest deeper than " + std::to_string(LevelConditionReader::MaxDepth));
        if (!object.is_object()) throw BadTree("a condition is not an object");
        // A condition has one place in the tree; sharing a child between two parents is rejected.
        if (object.contains("$ref")) throw BadTree("a condition is reached twice (\"$ref\" among the children)");
        auto type = object.find("$type");
        if (type == object.end() || !type->is_string()) throw BadTree("a condition has no \"$type\"");
        const std::string typeName = type->get<std::string>();
        std::shared_ptr<LevelCondition> condition = LevelConditionTypes::Create(ClassName(typeName));
        if (condition == nullptr) throw BadTree("\"" + typeName + "\" is not a condition class");
        if (auto id = object.find("$id"); id != object.end()) {
            if (!id->is_string()) throw BadTree("\"$id\" is not a text");
            // Entered before the children are read, so that they can name this condition as their
            // Father.
            if (!_seen.emplace(id->get<std::string>(), condition.get()).second) throw BadTree("\"$id\" " + id->get<std::string>() + " is used twice");
        }
        ReadBase(object, *condition, depth);
        Fields fields(object);
        condition->ReadFields(fields);
        return condition;
    }

private:
    // Members absent from the text keep what the constructor gave them, because each is handed
    // over with its current value.
    void ReadBase(const Json& object, LevelCondition& c, int depth) {
        Fields f(object);
        f.Int("Id", c.Id);
        f.String("Text", c.Text);
        f.String("ShortText", c.ShortText);
        // The flag is reached through accessors, so it is read into a local that starts at the
        // current value, then stored without notifying the HUD.
        bool show = c.ShowInObjectives();
        f.Bool("ShowInObjectives", show);
        c.SetShowInObjectivesSilently(show);
        if (auto rewards = object.find("Rewards"); rewards != object.end() && !rewards->is_null()) {
            if (!rewards->is_object()) throw BadTree("\"Rewards\" is not an object");
            Fields r(*rewards);
            r.Int("SoftCurrency", c.Rewards.SoftCurrency);
            r.Int("HardCurrency", c.Rewards.HardCurrency);
            r.Int("Xp", c.Rewards.Xp);
            r.Int("GuildRaidPoints", c.Rewards.GuildRaidPoints);
            r.Int("DonationTicket", c.Rewards.DonationTicket);
            r.Int("MessageId", c.Rewards.MessageId);
        }
        // Fields reads plain integers, so the enums pass through an int that starts at the current
        // value.
        int order = static_cast<int>(c.ObligatoryChildOrder);
        f.Int("ObligatoryChildOrder", order);
        c.ObligatoryChildOrder = static_cast<LevelConditionChildOrder>(order);
        order = static_cast<int>(c.OptionalChildOrder);
        f.Int("OptionalChildOrder", order);
        c.OptionalChildOrder = static_cast<LevelConditionChildOrder>(order);
        int result = static_cast<int>(c.Result);
        f.Int("Result", result);
        // Checked before the cast: a 3 drops the root instead of becoming an enum value without a
        // name.
        if (result < 0 || result > 2) throw BadTree("\"Result\" " + std::to_string(result) + " is not a result");
        c.Result = static_cast<LevelConditionResult>(result);
        f.Bool("RepeatChild", c.RepeatChild);
        f.Bool("IsOptional", c.IsOptional);
        f.Bool("CanOnlyFail", c.CanOnlyFail);
        f.Bool("IsRootObjective", c.IsRootObjective);
        f.Bool("ShouldDraw", c.ShouldDraw);
        f.Bool("EndLevelWhenFail", c.EndLevelWhenFail);
        f.Bool("HideChildOnCompletion", c.HideChildOnCompletion);
        // A Father is given as a "$ref" to an id met earlier in the text. Null or absent leaves
        // the condition's Father as it was.
        if (auto father = object.find("Father"); father != object.end() && !father->is_null()) {
            auto ref = father->is_object() ? father->find("$ref") : father->end();
            if (!father->is_object() || ref == father->end() || !ref->is_string()) throw BadTree("\"Father\" is not a reference");
            auto seen = _seen.find(ref->get<std::string>());
            if (seen == _seen.end()) throw BadTree("\"$ref\" " + ref->get<std::string>() + " names no object read before");
            // A father reached again up its own line of fathers would make that line endless.
            std::size_t steps = 0;
            // A condition that names its own id is caught on the first step, where up equals &c.
            // The fathers set here come from _seen, so a line longer than _seen must repeat
            // itself; the step count stops such a walk.
            for (const ILevelCondition* up = seen->second; up != nullptr; up = up->Father) {
                if (up == &c || ++steps > _seen.size()) throw BadTree("\"Father\" " + ref->get<std::string>() + " makes a cycle of fathers");
            }
            c.Father = seen->second;
        }
        if (auto color = object.find("OverrideGuiColor"); color != object.end() && !color->is_null()) {
            if (!color->is_object()) throw BadTree("\"OverrideGuiColor\" is not an object");
            Fields rgba(*color);
            // Gathered in a local value, so channels missing from the text keep that value's
            // defaults and the condition gets its colour in one assignment.
            Platform::Color value{};
            rgba.Float("r", value.r);
            rgba.Float("g", value.g);
            rgba.Float("b", value.b);
            rgba.Float("a", value.a);
            c.OverrideGuiColor = value;
        }
        if (auto childs = object.find("Childs"); childs != object.end() && !childs->is_null()) {
            if (childs->is_object()) {
                if (childs->contains("$ref")) throw BadTree("a list of children is reached twice");
                // The list's own id is checked for its type but not entered in _seen, so a Father
                // that names it is rejected.
                if (auto id = childs->find("$id"); id != childs->end() && !id->is_string()) throw BadTree("\"$id\" is not a text");
            }
            // Children keep the order of the text. The depth grows by one per generation, so the
            // recursion ends with BadTree once it passes MaxDepth.
            for (const auto& child : Fields::Values(*childs, "Childs")) c.Childs().push_back(ReadCondition(child, depth + 1));
        }
    }

    // The raw pointers stay valid during the read: a condition being read is held by its
    // ReadCondition call, and a finished child by its parent's list.
    std::unordered_map<std::string, LevelCondition*> _seen;
};

}  // namespace

// Creates a condition of that class and drops it again, so a call costs a construction. Qualified
// names are accepted as well as bare ones.
bool LevelConditionReader::IsKnownType(std::string_view typeName) { return LevelConditionTypes::Create(ClassName(typeName)) != nullptr; }

// On failure the result is null and error says why; on success error is empty. The size is checked
// before any parsing is done.
LevelConditionPtr LevelConditionReader::Read(std::string_view text, std::string& error) {
    error.clear();
    if (text.size() > MaxTextBytes) {
        error = "the text is longer than " + std::to_string(MaxTextBytes) + " bytes";
        return nullptr;
    }
    try {
        // The parser calls this as it goes, so a text nested too deep is stopped before the whole
        // of it is built. Returning true keeps the parsed value.
        const Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxJsonDepth) throw BadTree("the text nests deeper than " + std::to_string(MaxJsonDepth));
            return true;
        };
        const Json root = Json::parse(text.begin(), text.end(), limit);
        TreeReader reader;
        // The conditions hold copies of the values they read, so the JSON tree can be released on
        // return.
        return reader.ReadCondition(root, 1);
    } catch (const BadTree& e) {
        error = e.what();
    } catch (const Json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    }
    return nullptr;
}

const std::vector<LevelConditionPtr>& LevelConditionReader::Templates(::Corvane::Level::Level& level) {
    if (level.LevelConditionsRead) return level.LevelConditions;
    // Set before reading, so a dropped text is not parsed and logged again on the next call.
    level.LevelConditionsRead = true;
    level.LevelConditions.clear();
    for (std::size_t i = 0; i < level.LevelConditionsSerialized.size(); ++i) {
        std::string error;
        LevelConditionPtr root = Read(level.LevelConditionsSerialized[i], error);
        // One bad text costs its own root alone: of three texts with the second bad, the log names
        // condition 1 and the first and third roots remain.
        if (root == nullptr) {
            Platform::Debug::LogError("Level " + std::to_string(level.Id) + ": condition " + std::to_string(i) + " dropped: " + error);
            continue;
        }
        level.LevelConditions.push_back(root);
    }
    return level.LevelConditions;
}

}  // namespace Corvane::Gameplay::Level
