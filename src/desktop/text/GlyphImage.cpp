/*
 * Makes a new character image from a given one and keeps no state. `Thickened` takes one byte of
 * coverage a pixel and presses a round brush along the edge; `Shrunk` takes four bytes a pixel and
 * averages areas.
 */
#include "desktop/text/GlyphImage.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace {

/// What a pixel adds to its own coverage to give that of each pixel around it, in a square of `2 * reach + 1`.
std::vector<int> RoundBrush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // For a radius of 2 the centre holds 510, a distance of 1 gives 255 and a distance of
            // 2 gives 0. A pixel with a coverage of 100 thus leaves 100 two pixels away and full
            // coverage one pixel away.
            brush.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
        }
    }
    return brush;
}

bool IsDeepInside(const GlyphImage& image, int x, int y) {
    // Pixels on the image's rim count as edge, which also keeps the reads of the neighbours within
    // the image.
    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) return false;
    const std::uint8_t* pixel = &image.pixels[y * image.width + x];
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-image.width] & pixel[image.width]) == 255;
}

/// How much of the pixel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    // Pixel 2 lies between 1.5 and 2.25 by 0.25 of its width.
    return std::min(to, index + 1.f) - std::max(from, static_cast<float>(index));
}

Vec4 Average(const GlyphImage& image, const Rect& area) {
    Vec4 sum(0);
    // Rounding may carry the area slightly past the last pixel, hence the second bound in each
    // loop.
    for (int y = static_cast<int>(area.min.y); y < area.max.y && y < image.height; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x && x < image.width; ++x) {
            const std::uint8_t* pixel = &image.pixels[4 * (y * image.width + x)];
            const float weight = Overlap(x, area.min.x, area.max.x) * Overlap(y, area.min.y, area.max.y);
            sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * weight;
        }
    }
    // The colours are premultiplied, so clear pixels don't tint the average.
    return sum / (area.Size().x * area.Size().y);
}

}  // namespace

GlyphImage Thickened(const GlyphImage& image, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // The corner moves back by as much as the image grows there, so the character stays in place
    // relative to the pen.
    GlyphImage thick{image.width + 2 * reach, image.height + 2 * reach, image.left - reach, image.top - reach};
    std::vector<int> coverage(thick.width * thick.height);
    const std::vector<int> brush = RoundBrush(radius, reach);

    // A pixel's coverage tells how far into it the edge runs, so stamping along the edge keeps it smooth.
    const auto stamp = [&](int* target, int own) {
        for (const int* row = brush.data(); row != brush.data() + brush.size(); row += side, target += thick.width) {
            for (int i = 0; i < side; ++i) target[i] = std::max(target[i], row[i] + own);
        }
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (IsDeepInside(image, x, y)) {
                coverage[(y + reach) * thick.width + x + reach] = 255;
            } else if (const int own = image.pixels[y * image.width + x]) {
                // The offset has no `reach` because it is the brush's top left corner; its centre
                // falls on (x + reach, y + reach).
                stamp(&coverage[y * thick.width + x], own);
            }
        }
    }
    thick.pixels.resize(coverage.size());
    // Sums such as 510 + 255 don't fit a byte, so they are kept as ints and capped here.
    std::ranges::transform(coverage, thick.pixels.begin(), [](int value) { return std::min(value, 255); });
    return thick;
}

GlyphImage Shrunk(const GlyphImage& image, int width, int height) {
    GlyphImage small{.width = width, .height = height, .isColor = true};
    small.pixels.reserve(4 * width * height);
    // From 100 pixels to 40 the step is 2.5, so pixel 1 averages half of pixel 2 and all of 3 and
    // 4.
    const Vec2 step = Vec2(image.width, image.height) / Vec2(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adding 0.5 makes the cast round to the nearest value, and the cap keeps the sum
            // within a byte.
            const Vec4 color = glm::min(Average(image, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step}) + 0.5f, 255.f);
            for (int channel = 0; channel < 4; ++channel) {
                small.pixels.push_back(static_cast<std::uint8_t>(color[channel]));
            }
        }
    }
    return small;
}
