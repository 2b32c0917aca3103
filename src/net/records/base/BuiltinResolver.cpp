/*
 * Serves formatters for plain values from one table, built and sealed on first use and then
 * shared.
 */
#include "net/records/base/BuiltinResolver.h"

namespace Wire {

namespace {

const FormatterTable& BuiltinTable() {
    static const FormatterTable table = [] {
        FormatterTable t;
        t.Add<bool>();
        t.Add<char16_t>();
        t.Add<std::int8_t>();
        t.Add<std::int16_t>();
        t.Add<std::int32_t>();
        t.Add<std::int64_t>();
        t.Add<std::uint8_t>();
        t.Add<std::uint16_t>();
        t.Add<std::uint32_t>();
        t.Add<std::uint64_t>();
        t.Add<float>();
        t.Add<double>();
        t.Add<std::string>();
        // Distinct from the row above: std::string reads nil as an empty text, while this form
        // keeps null apart from empty.
        t.Add<std::optional<std::string>>();
        t.Add<Platform::DateTime>();
        t.Add<std::optional<bool>>();
        t.Add<std::optional<std::int32_t>>();
        t.Add<std::optional<std::int64_t>>();
        t.Add<std::optional<float>>();
        t.Add<std::optional<double>>();
        t.Add<std::optional<Platform::DateTime>>();
        t.Seal();
        return t;
    }();
    return table;
}

}  // namespace

// The call finishes building the static table before this object is complete, so the table is also
// destroyed after the static instance.
BuiltinResolver::BuiltinResolver() : TableResolver(BuiltinTable()) {}

const BuiltinResolver& BuiltinResolver::Instance() {
    static const BuiltinResolver instance;
    return instance;
}

}  // namespace Wire
