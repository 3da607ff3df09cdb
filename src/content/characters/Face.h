#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/characters/FaceSheet.h"
#include "platform/render/Mesh.h"

class MeshBuilder;

/// How the features of a face stand. A blend shape is the way from the face at rest to another such state.
struct FaceState {
    /// The upper lid as a Bézier curve from the inner corner to the outer, measured from the eye's middle.
    std::array<Vec2, 4> lid{};
    /// At 0 the eye has vanished into the lid.
    float open = 1;
    float irisSize = 1;
    float glance = 0;
    float browRaise = 0;
    /// Degrees; positive lifts the outer end.
    float browTilt = 0;
    float blushSize = 1;
    bool talking = false;
    /// The mouth, and any tears or other marks.
    std::vector<Decal> shown;

    /// This state with the members that the asset names replaced.
    FaceState With(const Asset& changes) const;
};

/// A character's features, and what each blend shape does to them.
struct Face {
    FaceState rest;
    std::vector<std::pair<std::string, FaceState>> shapes;
    Pupil pupil = Pupil::Round;
    bool longLashes = true;

    /// `faces` is assets/characters/faces.json; `look` picks from it.
    Face(const Asset& faces, const Asset& look);

    /// Decals that lie just off the head, textured from the `FaceSheet`.
    MeshPtr MakeDecals(int headBone) const;
};

/// The bare head, with its cheeks and chin.
MeshBuilder BuildHead(Color skin);
