/*
 * Looks up the blend shape that a model uses for an expression, and helps to author that table.
 */
#include "stream/avatar/BlendShapeConvert.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/services/Log.h"

std::string BlendShapeConvert::GetShapeName(SHAPE_TYPE targetType) const {
    // If a type is listed twice, the first entry wins.
    const auto entry = std::ranges::find(convertData, targetType, &BlendShapeConvertData::type);
    return entry == convertData.end() ? "" : entry->targetKey;
}

void BlendShapeConvert::Init() {
    using enum SHAPE_TYPE;
    // Replaces the whole table, discarding names already entered; NONE gets no entry.
    convertData = {{SMILE, ""}, {ANGER, ""}, {CRY, ""}, {SURPRISE, ""}, {TROUBLE, ""}};
}

void BlendShapeConvert::Create() const {
    for (int index = 0; index < skin->BlendShapeCount(); ++index) Log::Debug("{}", skin->BlendShapeName(index));
}
