#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/characters/Palette.h"
#include "content/characters/Rig.h"

class MeshBuilder;
struct Shape;

/// A piece of a character, such as a fringe, a sleeve or a hat.
using Part = std::vector<Shape>;
using PartPtr = std::shared_ptr<const Part>;

/// One surface of a part, as assets/characters/parts/ describes it. docs/characters.md explains the fields.
struct Shape {
    enum class Kind { Lathe, Tube, Lock, Ball, Plate, Use };

    /// The numbers' meaning goes by the kind.
    struct Point {
        Vec4 value{0};
        /// A lathe's colour from this ring down.
        std::optional<Ink> paint;
    };

    Kind kind = Kind::Ball;
    std::vector<Point> points;
    PartPtr used;

    int sides = 8;
    int steps = 2;
    /// Thickness over width; a plate's thickness itself.
    float depth = 1;
    Vec3 facing{0, 0, 1};
    /// A lathe's every second column stands out by this share of the radius, and its hem hangs this much lower.
    float pleat = 0;
    float scallop = 0;

    Ink paint;
    /// The colour at the far end, and the share of the way at which it sets in.
    std::optional<Ink> fade;
    float fadeFrom = 0.45f;
    /// Gives an open lathe an inside.
    std::optional<Ink> lining;
    std::optional<float> glow;
    std::optional<float> outline;

    /// Copies turned about the origin; then all are scaled, turned, moved and mirrored.
    std::vector<Vec3> fan;
    Vec3 scale{1};
    Vec3 turn{0};
    Vec3 at{0};
    bool mirror = false;
    std::optional<Rig::Skin> skin;
};

/// The part's geometry in those colours.
MeshBuilder BuildPart(const Part& part, const Palette& palette);
