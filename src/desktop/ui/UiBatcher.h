#pragma once

#include <optional>
#include <span>
#include <vector>

#include "desktop/gl/GlObject.h"
#include "desktop/gl/ShaderProgram.h"
#include "platform/math/Math.h"

/// One corner of the UI's triangles, as both of its shaders read it.
struct UiVertex {
    /// Window pixels from the top left.
    Vec2 position{0};
    Vec2 uv{0};
    /// Premultiplied.
    Vec4 color{0};

    // The rest is read only where an edge is drawn. Lengths are pixels.

    /// From the shape's centre, along its own axes.
    Vec2 local{0};
    /// Half the size less the radius, the radius, and the frame's width.
    Vec4 outline{0};
    /// The inward normal of the sweep's moving edge; 1 past half a turn, -1 before; 1 over the width of the fade.
    Vec4 sweepAndFade{0};
};

/// How triangles are filled. A software rasteriser pays for every step at every pixel, so each is optional.
struct UiPaint {
    GLuint texture = 0;
    bool hasEdge = false;
    bool isOpaque = false;
    std::optional<Rect> scissor;

    bool operator==(const UiPaint&) const = default;
};

/// Collects the UI's triangles and draws them in few calls: triangles join the earliest batch of their paint that
/// is not drawn before something that lies under them.
class UiBatcher {
public:
    UiBatcher();

    /// Directs what follows to that framebuffer.
    void Begin(GLuint framebuffer, Vec2 size);
    /// Whether anything inside `bounds` would be seen.
    bool Shows(const Rect& bounds, const Rect& clip) const;
    /// `indices` count from the first of `corners`. The scissor of `paint` is set here.
    void Add(UiPaint paint, const Rect& clip, std::span<const UiVertex> corners, std::span<const GLuint> indices);
    /// The corners go clockwise.
    void AddQuad(const UiPaint& paint, const Rect& clip, std::span<const UiVertex, 4> corners);
    /// Draws what was added.
    void Flush();

private:
    struct Batch {
        UiPaint paint;
        std::vector<GLuint> indices;
    };

    Batch& BatchFor(const UiPaint& paint, const Rect& bounds);
    void Apply(const UiPaint& paint);

    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    /// By whether they have an edge and a texture.
    std::optional<ShaderProgram> programs[2][2];

    GLuint target = 0;
    Vec2 targetSize{1};
    std::vector<UiVertex> vertices;
    std::vector<GLuint> allIndices;
    /// Those past `batchCount` only keep their memory for the next frame.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    /// For each cell of a grid over the target, the last batch that draws in it.
    std::vector<std::uint32_t> topmost;
};
