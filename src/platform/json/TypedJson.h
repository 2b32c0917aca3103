#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Json {

// A list of objects stored as JSON text with type tags and shared references, in the layout
// {"$id":"1","$type":<list tag>,"$values":[{"$id":"2","$type":<tag>,<fields>...}, {"$ref":"2"}, ...]}.
// Members keep their order (ordered JSON): the metadata members ("$id", "$type", "$values", "$ref")
// stand first in each object, and the reader refuses an object where one follows a field.
//
// The reader takes outside data: it bounds the nesting depth before it builds anything, refuses a
// list tag other than the expected one, a "$ref" to no object read before it, and any element that
// is not an object; which tags name a buildable type is its caller's choice (see ReadList).
class TypedJson {
public:
    using Document = nlohmann::ordered_json;
    static constexpr int MaxDepth = 16;

    // Writes one list. Each element is added once per occurrence; a repeated object (same identity)
    // becomes a "$ref" to its first occurrence. Ids are handed out in writing order, the list's "1".
    class Writer {
    public:
        explicit Writer(std::string_view listType);
        // The new element's object to fill with fields, or nullptr when `identity` was written before
        // (its "$ref" is written instead).
        Document* Add(const void* identity, std::string_view type);
        std::string Text() const;

    private:
        Document _root;
        std::unordered_map<const void*, std::string> _ids;
        int _next = 2;
    };

    // One element of a read list: which object it is (several elements may name the same object),
    // that object's tag (empty when it has none) and its members.
    struct Element {
        std::size_t Object = 0;
        std::string Type;
        const Document* Members = nullptr;
    };
    struct List {
        Document Root;
        std::size_t ObjectCount = 0;
        std::vector<Element> Elements;
    };
    enum class ReadResult { Read, Nothing, Unreadable };

    // Nothing: empty text or a JSON null. Unreadable: `error` says why.
    static ReadResult ReadList(std::string_view text, std::string_view listType, List& out, std::string& error);

    // Field readers for the members of an element: an absent member keeps `out`; a member of the wrong
    // kind, or a number beyond 32 bits, is an error (false, `error` names the field).
    static bool ReadInt(const Document& members, const char* name, std::int32_t& out, std::string& error);
    static bool ReadText(const Document& members, const char* name, std::optional<std::string>& out, std::string& error);
};

}  // namespace Platform::Json
