/*
 * Deep-copies a value by writing it to a byte buffer and reading those bytes into a new object.
 * Clone checks the type, then GraphWriter and GraphReader pass over the same fields in the same
 * order, each choosing a branch by type at compile time. The buffer holds no type or field names,
 * so a change to a Write branch needs the same change in Read. Shared pointers are numbered as
 * they first appear and the reader rebuilds that numbering, which preserves shared objects and
 * cycles.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Assets::_Scripts::Util {

// A wrong argument: the message and the name of the parameter it concerns.
class ArgumentException : public std::invalid_argument {
public:
    // The base class receives only the message, so what() does not include the parameter name.
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _message(message), _paramName(std::move(paramName)) {}
    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _message;
    std::string _paramName;
};

// Reading a graph back failed (a truncated or foreign buffer).
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Declared early because the trait below asks whether a type's Serialize accepts a GraphWriter.
class GraphWriter;
class GraphReader;

// A class is marked serialisable by a member that lists its fields for both directions:
//     template <class Archive> void Serialize(Archive& archive) { archive(Name, Level, Next); }
// Numbers, enumerations, texts, vectors, optionals, maps and shared pointers of serialisable
// types are serialisable too. Shared pointers keep their sharing in the copy and are copied as
// their declared type.
template <class T>
struct IsSerializable;

template <class T>
inline constexpr bool IsSerializableV = IsSerializable<std::remove_cv_t<T>>::value;

template <class T>
struct IsSerializable {
    // Only the writing direction is tested, and a class's fields are not examined; an unsupported
    // field type shows up as a compile error once Clone is used.
    static constexpr bool value = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                  requires(T& t, GraphWriter& w) { t.Serialize(w); };
};
template <>
struct IsSerializable<std::string> : std::true_type {};
// Containers and pointers are as serialisable as what they hold, checked recursively: a vector of
// optional ints qualifies.
template <class U>
struct IsSerializable<std::vector<U>> : std::bool_constant<IsSerializableV<U>> {};
template <class U>
struct IsSerializable<std::optional<U>> : std::bool_constant<IsSerializableV<U>> {};
template <class U>
struct IsSerializable<std::shared_ptr<U>> : std::bool_constant<IsSerializableV<U>> {};
template <class K, class V>
struct IsSerializable<std::map<K, V>> : std::bool_constant<IsSerializableV<K> && IsSerializableV<V>> {};

class GraphWriter {
public:
    // The comma fold runs from left to right, so the order in which Serialize lists its fields is
    // the order of the bytes.
    template <class... F>
    void operator()(const F&... fields) {
        (Write(fields), ...);
    }

    std::vector<std::uint8_t>& Buffer() { return _buffer; }

private:
    // Values are stored in the machine's own byte layout, so the buffer suits a reader built with
    // the same type sizes and byte order.
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        _buffer.insert(_buffer.end(), b, b + n);
    }
    void Count(std::size_t n) {
        const auto v = static_cast<std::uint64_t>(n);
        Bytes(&v, sizeof v);
    }

    template <class T>
    void Write(const T& value) {
        // The order of the branches matters. Strings and maps would also satisfy the general
        // container test further down, so they must be caught before it. A string "abc" takes 11
        // bytes, eight for its length and three for its text.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Bytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Count(value.size());
            Bytes(value.data(), value.size());
        } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
            Count(value.size());
            for (const auto& [k, v] : value) {
                Write(k);
                Write(v);
            }
        } else if constexpr (requires { typename T::value_type; value.size(); value.begin(); }) {
            Count(value.size());
            for (const auto& item : value) Write(item);
        } else if constexpr (requires { value.has_value(); *value; }) {
            const std::uint8_t has = value.has_value() ? 1 : 0;
            Bytes(&has, 1);
            if (value) Write(*value);
        } else if constexpr (requires { value.get(); value.use_count(); }) {
            if (!value) {
                Count(0);
                return;
            }
            // Identity is the object's address, not its contents: two equal but separate objects
            // stay separate in the copy.
            const void* key = value.get();
            auto it = _ids.find(key);
            if (it != _ids.end()) {
                Count(it->second);
                return;
            }
            // Ids start at 1 because 0 stands for a null pointer. A repeated object writes its id
            // alone.
            const std::size_t id = _ids.size() + 1;
            // The id must be registered before the contents are written; otherwise an object that
            // points back to itself would recurse without end.
            _ids.emplace(key, id);
            Count(id);
            Write(*value);
        } else {
            // Serialize is non-const because the reader fills fields through it too. The cast
            // changes nothing by itself, as this archive takes the fields by const reference.
            const_cast<T&>(value).Serialize(*this);
        }
    }

    std::vector<std::uint8_t> _buffer;
    std::unordered_map<const void*, std::size_t> _ids;
};

class GraphReader {
public:
    explicit GraphReader(const std::vector<std::uint8_t>& buffer) : _buffer(buffer) {}

    template <class... F>
    void operator()(F&... fields) {
        (Read(fields), ...);
    }

    bool AtEnd() const { return _pos == _buffer.size(); }

private:
    void Bytes(void* p, std::size_t n) {
        // Subtracting cannot wrap because the position never passes the end, whereas adding n to
        // the position could overflow.
        if (n > _buffer.size() - _pos) throw SerializationException("the serialised graph ends early");
        std::memcpy(p, _buffer.data() + _pos, n);
        _pos += n;
    }
    std::size_t Count() {
        std::uint64_t v = 0;
        Bytes(&v, sizeof v);
        // Every counted item takes at least one byte, so no count can exceed what remains.
        if (v > _buffer.size()) throw SerializationException("the serialised graph has an impossible count");
        return static_cast<std::size_t>(v);
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Bytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t n = Count();
            value.resize(n);
            Bytes(value.data(), n);
        } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
            const std::size_t n = Count();
            value.clear();
            for (std::size_t i = 0; i < n; ++i) {
                // Keys and values are built empty and then filled, so both types need a default
                // constructor.
                typename T::key_type k{};
                typename T::mapped_type v{};
                Read(k);
                Read(v);
                value.emplace(std::move(k), std::move(v));
            }
        } else if constexpr (requires { typename T::value_type; value.size(); value.begin(); }) {
            const std::size_t n = Count();
            value.clear();
            // Creates the elements first so that each is read in place; clearing beforehand keeps
            // old contents from surviving.
            value.resize(n);
            for (auto& item : value) Read(item);
        } else if constexpr (requires { value.has_value(); *value; }) {
            std::uint8_t has = 0;
            Bytes(&has, 1);
            if (has == 0) {
                value.reset();
            } else {
                value.emplace();
                Read(*value);
            }
        } else if constexpr (requires { value.get(); value.use_count(); }) {
            using U = typename T::element_type;
            const std::size_t id = Count();
            if (id == 0) {
                value.reset();
                return;
            }
            if (id <= _objects.size()) {
                // The stored pointer carries no type, so this cast relies on an id being read as
                // the type it was created with.
                value = std::static_pointer_cast<U>(_objects[id - 1]);
                return;
            }
            // New objects must arrive in sequence: with two known, 3 is the only id accepted as
            // new.
            if (id != _objects.size() + 1) throw SerializationException("the serialised graph refers to an unknown object");
            auto made = std::make_shared<U>();
            // Recorded before its contents are read, mirroring the writer, so that a pointer back
            // to this object finds it while it is still being filled.
            _objects.push_back(made);
            value = made;
            Read(*made);
        } else {
            value.Serialize(*this);
        }
    }

    // Held by reference, so the buffer must outlive the reader; in Clone the writer owns it until
    // the copy is finished.
    const std::vector<std::uint8_t>& _buffer;
    std::size_t _pos = 0;
    // Object n sits at index n - 1. A shared_ptr<void> made from a typed one still destroys the
    // object as its real type.
    std::vector<std::shared_ptr<void>> _objects;
};

// Deep copies through serialisation: the whole object graph is written into a memory buffer and
// read back as new objects.
class ObjectCopier {
public:
    // ArgumentException("The type must be serializable.", "source") when T is not marked.
    template <class T>
    static T Clone(const T& source) {
        RequireSerializable<T>();
        // Keeps the archive code from being compiled for an unmarked type, so such a call builds
        // and throws at run time.
        if constexpr (IsSerializableV<T>) {
            GraphWriter writer;
            writer(source);
            GraphReader reader(writer.Buffer());
            T copy{};
            reader(copy);
            return copy;
        } else {
            return source;  // not reached
        }
    }

    // None for an absent source.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        RequireSerializable<T>();
        if (!source) return nullptr;
        // The explicit type argument selects the overload above instead of this one. The root then
        // gets id 1 like any other shared object, so links back to it lead to the new root.
        return Clone<std::shared_ptr<T>>(source);
    }

private:
    template <class T>
    static void RequireSerializable() {
        if constexpr (!IsSerializableV<T>) throw ArgumentException("The type must be serializable.", "source");
    }
};

}  // namespace Assets::_Scripts::Util
