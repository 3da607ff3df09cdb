#pragma once

#include <cstdint>
#include <vector>

/// The pixels of one character, the top row first: one byte of coverage each, or premultiplied RGBA for colour emoji.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, Y down.
    int left = 0;
    int top = 0;
    bool isColor = false;
    std::vector<std::uint8_t> pixels;
};

/// A coverage image grown by `radius` pixels all round, with round corners.
GlyphImage Thickened(const GlyphImage& image, float radius);
/// A colour image at a smaller size, each pixel the average of those it covers.
GlyphImage Shrunk(const GlyphImage& image, int width, int height);
