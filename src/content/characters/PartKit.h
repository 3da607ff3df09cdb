#pragma once

#include <map>
#include <string>

#include "content/characters/Shape.h"

/// The named parts from which characters are put together. A part may use those that were read before it.
class PartKit {
public:
    explicit PartKit(const Rig& rig) : rig(rig) {}

    /// Takes in a file of named parts.
    void Read(const Asset& file);
    /// A list whose entries are shapes, or just the names of parts.
    Part ReadPart(const Asset& shapes) const;

private:
    Shape ReadShape(const Asset& asset) const;
    void ReadSurface(const Asset& asset, Shape& shape) const;
    PartPtr Named(const Asset& name) const;

    const Rig& rig;
    std::map<std::string, PartPtr> parts;
};
