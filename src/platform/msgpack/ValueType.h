#pragma once

namespace Platform::MsgPack {

// The kind of the next value, as its format byte tells it.
enum class ValueType { Nil, Boolean, Integer, Float, String, Binary, Array, Map, Extension, Invalid };

const char* ValueTypeName(ValueType type);

}  // namespace Platform::MsgPack
