#pragma once

#include "core/collections/SerializableDictionary.h"
#include "units/core/attributes/AttributeIndex.h"

namespace Corvane::Units::Attributes {

// The value of one point of each attribute, stored as parallel key and value lists.
using AttributeValueByAttributeIndexDictionary = SerializableDictionary<AttributeIndex, float>;

}  // namespace Corvane::Units::Attributes
