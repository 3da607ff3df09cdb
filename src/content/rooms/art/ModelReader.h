#pragma once

#include <map>
#include <string>

#include "content/rooms/art/RoomPalette.h"
#include "content/rooms/art/ShapeReader.h"
#include "platform/render/Material.h"

/// Reads the models of the room and its furniture: lists of parts, each a shape that is coloured, placed and repeated.
class ModelReader {
public:
    /// `propList` names the models that others may use as a part. Each may use those before it.
    ModelReader(RoomPalette palette, const Asset& propList);

    ModelRecipe Read(const Asset& parts) const;
    const RoomPalette& Colors() const { return palette; }
    /// One for each `modelSlot`.
    const std::vector<MaterialPtr>& Materials() const { return materials; }

private:
    ModelRecipe ReadPart(const Asset& part) const;
    ModelRecipe ReadBody(const Asset& part) const;

    RoomPalette palette;
    std::map<std::string, ModelRecipe> props;
    std::vector<MaterialPtr> materials;
};

/// The member "colliders" of `owner`: boxes, each with its "box" size and its centre "at".
std::vector<Bounds> ReadColliders(const Asset& owner);
