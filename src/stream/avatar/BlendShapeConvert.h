#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class SkinnedMeshRenderer;

/// Which of a model's blend shapes shows an expression.
struct BlendShapeConvertData {
    enum class SHAPE_TYPE { NONE, SMILE, CRY, ANGER, TROUBLE, SURPRISE };

    SHAPE_TYPE type = SHAPE_TYPE::NONE;
    std::string targetKey;
};

using SHAPE_TYPE = BlendShapeConvertData::SHAPE_TYPE;

/// A model's table of expressions, so that one animation row suits every face.
class BlendShapeConvert : public Component {
public:
    std::vector<BlendShapeConvertData> convertData;
    Ref<SkinnedMeshRenderer> skin;

    /// Empty for an expression that the model doesn't map.
    std::string GetShapeName(SHAPE_TYPE targetType) const;

    /// Authoring aid: starts the table afresh, with a blank entry for each expression.
    void Init();
    /// Authoring aid: logs the names of the skin's blend shapes, a line each.
    void Create() const;
};
