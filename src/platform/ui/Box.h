#pragma once

#include "platform/math/Math.h"

/// Where a widget lies along one axis of its parent: each end is a share of the parent's length plus some units.
/// Layout reads like a page, from the top left. The default fills the parent.
struct Span {
    float startAnchor = 0;
    float startOffset = 0;
    float endAnchor = 1;
    float endOffset = 0;
};

/// A widget's place in its parent, such as `{Left(24, 200), Top(16, 88)}`.
struct Box {
    Span x;
    Span y;

    Rect In(Vec2 parent) const {
        return {{x.startAnchor * parent.x + x.startOffset, y.startAnchor * parent.y + y.startOffset},
                {x.endAnchor * parent.x + x.endOffset, y.endAnchor * parent.y + y.endOffset}};
    }
};

namespace anchors {

constexpr Span Left(float margin, float size) {
    return {0, margin, 0, margin + size};
}
constexpr Span Right(float margin, float size) {
    return {1, -margin - size, 1, -margin};
}
constexpr Span Top(float margin, float size) {
    return Left(margin, size);
}
constexpr Span Bottom(float margin, float size) {
    return Right(margin, size);
}
/// Centred on a share of the parent's length.
constexpr Span Around(float share, float size, float shift = 0) {
    return {share, shift - size / 2, share, shift + size / 2};
}
constexpr Span Centre(float size, float shift = 0) {
    return Around(0.5f, size, shift);
}
constexpr Span Stretch(float before, float after) {
    return {0, before, 1, -after};
}
constexpr Span Stretch(float margin = 0) {
    return Stretch(margin, margin);
}
/// One of `count` equal parts with `gap` between them.
constexpr Span Slice(int index, int count, float gap = 0) {
    const float start = static_cast<float>(index) / count;
    const float end = static_cast<float>(index + 1) / count;
    return {start, gap * start, end, gap * (end - 1)};
}
constexpr Box Inset(float margin = 0) {
    return {Stretch(margin), Stretch(margin)};
}

}  // namespace anchors
