#pragma once

#include "items/attributes/AttributeIndex.h"
