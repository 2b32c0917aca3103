/*
 * Writes and reads a JSON list of typed objects in which an object that appears again is replaced
 * by a `$ref` to the `$id` of its first appearance. The writer recognises repeats by address and
 * hands back each new element for its fields to be filled in. The reader checks the structure,
 * resolves the references and leaves the fields in place, to be fetched through ReadInt and
 * ReadText. Reading problems are reported through a result and an error text.
 */
#include "platform/json/TypedJson.h"

#include <limits>

namespace Platform::Json {

namespace {

bool IsMetadata(const std::string& key) { return key == "$id" || key == "$type" || key == "$values" || key == "$ref"; }

// The metadata members of `node`, which must all precede its other members.
bool CheckMetadataFirst(const TypedJson::Document& node, std::string& error) {
    bool fields = false;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!IsMetadata(it.key())) {
            fields = true;
        } else if (fields) {
            error = "metadata member " + it.key() + " after a field";
            return false;
        }
    }
    return true;
}

bool TextMember(const TypedJson::Document& node, const char* name, std::string& out, std::string& error) {
    auto it = node.find(name);
    // An absent member counts as success and leaves out untouched, so callers here see it as an
    // empty text.
    if (it == node.end()) return true;
    if (!it->is_string()) {
        error = std::string(name) + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

TypedJson::Writer::Writer(std::string_view listType) {
    _root = Document::object();
    // The list itself takes id "1"; ReadList refuses an element that reuses the list's id.
    _root["$id"] = "1";
    _root["$type"] = std::string(listType);
    _root["$values"] = Document::array();
}

// Returns null for an object already written, whose fields must not be written again. Otherwise
// the pointer leads to the new element and should be filled before the next Add, which may move
// the array's elements. Identity is the address alone, so a different object at a reused address
// would be written as a reference.
TypedJson::Document* TypedJson::Writer::Add(const void* identity, std::string_view type) {
    Document& values = _root["$values"];
    auto found = _ids.find(identity);
    if (found != _ids.end()) {
        Document ref = Document::object();
        ref["$ref"] = found->second;
        values.push_back(std::move(ref));
        return nullptr;
    }
    std::string id = std::to_string(_next++);
    _ids.emplace(identity, id);
    Document element = Document::object();
    element["$id"] = std::move(id);
    element["$type"] = std::string(type);
    values.push_back(std::move(element));
    return &values.back();
}

std::string TypedJson::Writer::Text() const { return _root.dump(); }

TypedJson::ReadResult TypedJson::ReadList(std::string_view text, std::string_view listType, List& out, std::string& error) {
    // Cleared first, so Nothing leaves an empty list. After Unreadable it may hold the elements
    // read before the failure; only Read means the list is complete.
    out = List{};
    if (text.empty()) return ReadResult::Nothing;
    bool tooDeep = false;
    // The depth is checked while parsing, before a deeper value is kept.
    Document::parser_callback_t bound = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) tooDeep = true;
        // Returning false makes the parser discard the value, and the flag keeps everything after
        // it discarded too.
        return !tooDeep;
    };
    // The last argument turns exceptions off: bad syntax gives a discarded value instead.
    out.Root = Document::parse(text.begin(), text.end(), bound, false);
    // Tested before the discarded check, because stopping at the depth limit can also leave a
    // discarded root and would be reported as "not JSON".
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(MaxDepth);
        return ReadResult::Unreadable;
    }
    if (out.Root.is_discarded()) {
        error = "not JSON";
        return ReadResult::Unreadable;
    }
    // A JSON null counts as no list, just like an empty text.
    if (out.Root.is_null()) return ReadResult::Nothing;
    const Document& root = out.Root;
    if (!root.is_object()) {
        error = "the list is not an object";
        return ReadResult::Unreadable;
    }
    if (!CheckMetadataFirst(root, error)) return ReadResult::Unreadable;
    std::string rootType;
    if (!TextMember(root, "$type", rootType, error)) return ReadResult::Unreadable;
    // A missing `$type` leaves rootType empty, so it fails here as well unless an empty type was
    // asked for.
    if (rootType != listType) {
        error = "the list's type " + rootType + " is not " + std::string(listType);
        return ReadResult::Unreadable;
    }
    // Maps an id to its position in out.Elements, not to its object number; the two drift apart
    // after a repeat.
    std::unordered_map<std::string, std::size_t> byId;
    std::string rootId;
    if (!TextMember(root, "$id", rootId, error)) return ReadResult::Unreadable;
    auto values = root.find("$values");
    if (values == root.end() || !values->is_array()) {
        error = "no $values array";
        return ReadResult::Unreadable;
    }
    for (const Document& node : *values) {
        if (!node.is_object()) {
            error = "an element is not an object";
            return ReadResult::Unreadable;
        }
        if (!CheckMetadataFirst(node, error)) return ReadResult::Unreadable;
        auto ref = node.find("$ref");
        if (ref != node.end()) {
            if (node.size() != 1 || !ref->is_string()) {
                error = "a $ref must be the object's only member, a text";
                return ReadResult::Unreadable;
            }
            // Ids are entered as elements are read, so a reference to a later element fails. The
            // list's own id is never entered, so a reference to the list fails too.
            auto target = byId.find(ref->get<std::string>());
            if (target == byId.end()) {
                error = "$ref " + ref->get<std::string>() + " names no object read before it";
                return ReadResult::Unreadable;
            }
            // Copied to a local first, as growing the vector may move the original. The copy keeps
            // its Object number, which marks it as the same object: elements with ids 2 and 3
            // followed by a `$ref` to 2 give Object 0, 1, 0 and an ObjectCount of 2.
            Element repeated = out.Elements[target->second];
            out.Elements.push_back(std::move(repeated));
            continue;
        }
        Element element;
        element.Object = out.ObjectCount++;
        // Points into out.Root, so it is valid only while that tree lives unchanged.
        element.Members = &node;
        if (!TextMember(node, "$type", element.Type, error)) return ReadResult::Unreadable;
        std::string id;
        if (!TextMember(node, "$id", id, error)) return ReadResult::Unreadable;
        // An element may go without an id; it just can't be referred to.
        if (!id.empty()) {
            if (id == rootId || !byId.emplace(id, out.Elements.size()).second) {
                error = "id " + id + " is given twice";
                return ReadResult::Unreadable;
            }
        }
        out.Elements.push_back(std::move(element));
    }
    return ReadResult::Read;
}

// An absent member succeeds and leaves out as it was, so the caller can set a default beforehand.
// A null, a text or a fraction such as 1.5 is an error.
bool TypedJson::ReadInt(const Document& members, const char* name, std::int32_t& out, std::string& error) {
    auto it = members.find(name);
    if (it == members.end()) return true;
    if (it->is_number_integer()) {
        // The parser keeps non-negative whole numbers as unsigned and negative ones as signed.
        // Each is range-checked at 64 bits before narrowing, so 3000000000 is refused rather than
        // wrapped, while -2147483648 is still accepted.
        if (it->is_number_unsigned()) {
            const auto value = it->get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                out = static_cast<std::int32_t>(value);
                return true;
            }
        } else {
            const auto value = it->get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
                out = static_cast<std::int32_t>(value);
                return true;
            }
        }
    }
    error = std::string(name) + " is not a 32-bit whole number";
    return false;
}

// Tells three cases apart: an absent member leaves out as it was, a null empties it, and a text,
// even an empty one, fills it.
bool TypedJson::ReadText(const Document& members, const char* name, std::optional<std::string>& out, std::string& error) {
    auto it = members.find(name);
    if (it == members.end()) return true;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string()) {
        error = std::string(name) + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace Platform::Json
