#pragma once

#include "platform/scene/ObjectTemplate.h"

/// A cell of either upgrade list.
ObjectTemplate ItemCellTemplate();
