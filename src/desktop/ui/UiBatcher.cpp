/*
 * Gathers triangles by paint and draws them with premultiplied blending, in an order that keeps
 * overlapping ones as they were added. Begin sets the target, Add converts window pixels to clip
 * space and queues vertices and indices, and Flush uploads them and draws batch after batch.
 * Positions are divided by the target's size when they are added, so pending triangles must be
 * flushed before Begin changes it. Flush keeps the target, so it can also be called halfway
 * through a frame.
 */
#include "desktop/ui/UiBatcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 localIn;
layout(location = 4) in vec4 outlineIn;
layout(location = 5) in vec4 sweepAndFadeIn;
out vec2 uv;
out vec4 color;
out vec2 local;
flat out vec4 outline;
flat out vec4 sweepAndFade;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = uvIn;
    color = colorIn;
    local = localIn;
    outline = outlineIn;
    sweepAndFade = sweepAndFadeIn;
})";

// Coverage measures the signed distance to a rounded rectangle, negative inside, and subtracts the
// same shape shrunk by the frame's width. For 100 by 60 pixels with radius 10, outline starts with
// 40, 20, 10; the point (50, 0) gives q = (10, -20) and distance 10 + 0 - 10 = 0, so Inside
// returns one half, exactly on the edge.
constexpr std::string_view fragmentShader = R"(
in vec4 color;
out vec4 result;

#if TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif

#if EDGE
in vec2 local;
flat in vec4 outline;
flat in vec4 sweepAndFade;

float Inside(float distance) {
    float t = clamp(0.5 - distance * sweepAndFade.w, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

float Coverage() {
    vec2 q = abs(local) - outline.xy;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - outline.z;
    float side = sweepAndFade.z;
    float swept = side * max(side * local.x, side * dot(local, sweepAndFade.xy));
    float sweep = side == 0.0 ? 1.0 : clamp(swept + 0.5, 0.0, 1.0);
    return (Inside(distance) - Inside(distance + outline.w)) * sweep;
}
#endif

void main() {
    result = color;
#if TEXTURED
    result *= texture(picture, uv);
#endif
#if EDGE
    result *= Coverage();
#endif
})";

constexpr glm::ivec2 grid(64, 112);

// The attribute remembers the array buffer that is bound at this moment, so the vertex buffer must
// be bound before the call.
void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offset));
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

}  // namespace

UiBatcher::UiBatcher() : topmost(grid.x * grid.y) {
    for (const int edge : {0, 1}) {
        for (const int textured : {0, 1}) {
            programs[edge][textured].emplace(vertexShader, fragmentShader,
                                             fmt::format("#define EDGE {}\n#define TEXTURED {}", edge, textured));
        }
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, offsetof(UiVertex, position));
    DescribeAttribute(1, 2, offsetof(UiVertex, uv));
    DescribeAttribute(2, 4, offsetof(UiVertex, color));
    DescribeAttribute(3, 2, offsetof(UiVertex, local));
    DescribeAttribute(4, 4, offsetof(UiVertex, outline));
    DescribeAttribute(5, 4, offsetof(UiVertex, sweepAndFade));
    glBindVertexArray(0);
}

void UiBatcher::Begin(GLuint framebuffer, Vec2 size) {
    target = framebuffer;
    targetSize = size;
}

bool UiBatcher::Shows(const Rect& bounds, const Rect& clip) const {
    return !bounds.Intersection(clip).Intersection({Vec2(0), targetSize}).IsEmpty();
}

void UiBatcher::Add(UiPaint paint, const Rect& clip, std::span<const UiVertex> corners,
                    std::span<const GLuint> indices) {
    // The first corner seeds the bounds, so `corners` must not be empty.
    Rect bounds{corners[0].position, corners[0].position};
    for (const UiVertex& corner : corners) bounds = Union(bounds, {corner.position, corner.position});
    if (!std::isfinite(bounds.Size().x + bounds.Size().y) || !Shows(bounds, clip)) return;
    const Rect window{Vec2(0), targetSize};
    bounds = bounds.Intersection(window);
    // The scissor is part of the paint's identity. Setting it only when the clip really cuts
    // something lets triangles from differently clipped widgets share a batch.
    if (bounds.Intersection(clip) != bounds) paint.scissor = clip.Intersection(window);

    Batch& batch = BatchFor(paint, bounds.Intersection(clip));
    // Runs before the corners are appended, while the vertex count is still the position of the
    // first of them.
    for (const GLuint index : indices) batch.indices.push_back(vertices.size() + index);
    for (UiVertex corner : corners) {
        // Clip space runs from -1 to 1 with y upwards: in an 800 by 600 target, (200, 150) becomes
        // (-0.5, 0.5).
        corner.position = (corner.position / targetSize - 0.5f) * Vec2(2, -2);
        vertices.push_back(corner);
    }
}

void UiBatcher::AddQuad(const UiPaint& paint, const Rect& clip, std::span<const UiVertex, 4> corners) {
    static constexpr GLuint indices[] = {0, 1, 2, 0, 2, 3};
    Add(paint, clip, corners, indices);
}

void UiBatcher::Flush() {
    const std::span used(batches.data(), batchCount);
    // All batches share one index buffer, laid end to end in drawing order; the byte offset below
    // walks through it.
    for (const Batch& batch : used) allIndices.insert(allIndices.end(), batch.indices.begin(), batch.indices.end());

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // The element buffer binding belongs to the vertex array, so this must be bound before the
    // indices are filled.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, allIndices);

    std::size_t offset = 0;
    for (Batch& batch : used) {
        Apply(batch.paint);
        glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        offset += batch.indices.size() * sizeof(GLuint);
        // Emptied but not freed, so BatchFor can reuse the slot with its memory and no leftover
        // indices.
        batch.indices.clear();
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    vertices.clear();
    allIndices.clear();
    batchCount = 0;
    std::ranges::fill(topmost, 0);
}

// Starts at the highest batch found in the touched cells and looks only forward for the same
// paint, so nothing slips beneath what it should cover. That batch itself will do, as triangles
// within a batch keep their order. Cells are coarse: neighbours that merely share one count as
// overlapping, which may cost a batch but never the order.
UiBatcher::Batch& UiBatcher::BatchFor(const UiPaint& paint, const Rect& bounds) {
    // A bound on the far edge would land one past the grid: x = 1280 in a target 1280 wide gives
    // 64, held to 63.
    const auto cellOf = [this](Vec2 pixel) { return glm::min(glm::ivec2(pixel / targetSize * Vec2(grid)), grid - 1); };
    const glm::ivec2 first = cellOf(bounds.min);
    const glm::ivec2 last = cellOf(bounds.max);
    const auto row = [&](int y) { return std::span(topmost).subspan(y * grid.x + first.x, last.x - first.x + 1); };

    std::uint32_t index = 0;
    // Zero stands both for an untouched cell and for batch 0; the search begins at 0 either way.
    for (int y = first.y; y <= last.y; ++y) index = std::max(index, std::ranges::max(row(y)));
    while (index < batchCount && batches[index].paint != paint) ++index;
    for (int y = first.y; y <= last.y; ++y) std::ranges::fill(row(y), index);

    if (index == batchCount) {
        if (batchCount++ == batches.size()) batches.emplace_back();
        batches[index].paint = paint;
    }
    return batches[index];
}

void UiBatcher::Apply(const UiPaint& paint) {
    programs[paint.hasEdge][paint.texture != 0]->Use();
    if (paint.texture) glBindTexture(GL_TEXTURE_2D, paint.texture);
    (paint.isOpaque ? glDisable : glEnable)(GL_BLEND);
    (paint.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (paint.scissor) {
        // The scissor box counts from the bottom: in a target 600 high, rows 100 to 150 start at
        // 600 - 150 = 450. Rounding both ends, not the size, makes adjoining clips meet on the
        // same pixel.
        const glm::ivec2 min = glm::round(paint.scissor->min);
        const glm::ivec2 max = glm::round(paint.scissor->max);
        glScissor(min.x, static_cast<GLint>(targetSize.y) - max.y, max.x - min.x, max.y - min.y);
    }
}
