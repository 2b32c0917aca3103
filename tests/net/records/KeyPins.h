#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "net/records/base/Record.h"

namespace RecordTests {

// One member at its wire key, as the record's documentation gives it.
struct KeyPin {
    std::string_view Name;
    std::size_t Key;
};

// The record's own keys (the envelope's excluded, those of a base included; reserved keys are
// checked by the length) must be exactly the transcribed ones, and its array exactly `length`
// elements long.
template <class T>
void ExpectKeys(const std::vector<KeyPin>& pins, std::uint32_t length) {
    std::vector<KeyPin> actual;
    const auto add = [&](const auto& e) {
        using E = std::remove_cvref_t<decltype(e)>;
        if constexpr (!std::is_same_v<typename E::Member, Wire::Reserved>) {
            actual.push_back({e.Name, E::Index});
        }
    };
    std::apply([&](const auto&... e) { (add(e), ...); }, Wire::RecordLayout<T>::Own);
    const std::string record = Wire::TypeOf<T>().Name;
    ASSERT_EQ(actual.size(), pins.size()) << record;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        EXPECT_EQ(actual[i].Name, pins[i].Name) << record << " member " << i;
        EXPECT_EQ(actual[i].Key, pins[i].Key) << record << " " << pins[i].Name;
    }
    EXPECT_EQ(Wire::RecordLayout<T>::Length, length) << record;
}

}  // namespace RecordTests
