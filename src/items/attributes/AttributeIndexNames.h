#pragma once

#include "units/core/attributes/AttributeIndex.h"
