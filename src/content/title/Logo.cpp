/*
 * Draws the title's words from strokes in a JSON asset. ReadWord lays the letters out as line
 * segments, DistanceField works out how far each pixel lies from the nearest stroke, and Shade
 * turns that distance into layers of colour. Picture packs the drawing into a texture's paint
 * function, which owns a copy of the word. The y axis points up throughout.
 */
#include "content/title/Logo.h"

#include <algorithm>
#include <cmath>

#include "content/assets/Asset.h"

namespace {

// Lengths are in the lettering's units, which are also the picture's pixels.
constexpr float capHeight = 148;
// The rim and the outline are both measured from the edge of the ink, so the outline shows for the
// 14 - 7 = 7 units beyond the rim.
constexpr float rimWidth = 7;
constexpr float outlineWidth = 14;
constexpr float glowWidth = 58;
constexpr int dropDepth = 9;
// Leaves 80 - 58 = 22 units for the pen and a letter's bounce before the glow is cut off at the
// picture's edge.
constexpr float border = 80;
constexpr float arcStepDegrees = 12;

struct Segment {
    Vec2 from;
    Vec2 to;

    float DistanceTo(Vec2 point) const {
        const Vec2 way = to - from;
        // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13,
        // 4) gives 1.3, cut to 1, and so a distance of 5. The small minimum avoids a division by
        // zero when both ends coincide.
        const float along = std::clamp(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-6f), 0.f, 1.f);
        return glm::length(point - from - way * along);
    }
};

struct Word {
    std::vector<Segment> segments;
    // Half a stroke's thickness, as it is subtracted from the distance to the centre line.
    float pen = 0;
    // The letters and the gaps between them, without the border, which the segments already
    // include.
    float width = 0;
    Color top;
    Color bottom;
    Color glow;
};

std::vector<Vec2> ReadPath(const Asset& stroke) {
    std::vector<Vec2> path;
    for (const Asset& piece : stroke.Items()) {
        const std::vector<Asset> numbers = piece.Items();
        // Five numbers describe an arc: the centre's x and y, the radius, and the start and end
        // angles in degrees. Other pieces are single points. Neighbouring pieces end up joined by
        // a straight line, as they share one path.
        if (numbers.size() != 5) {
            path.push_back(piece.AsVec2());
            continue;
        }
        const Vec2 centre(numbers[0].Float(), numbers[1].Float());
        const float from = numbers[3].Float();
        const float turn = numbers[4].Float() - from;
        // Rounds up to keep a step within 12 degrees: a turn of 90 gives 7 + 1 = 8 steps of 11.25.
        // The added one also keeps the divisor above zero for a turn of 0.
        const int steps = static_cast<int>(std::abs(turn) / arcStepDegrees) + 1;
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(from + turn * step / steps);
            path.push_back(centre + numbers[2].Float() * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return path;
}

Word ReadWord(const Asset& row, const Asset& logo) {
    Word word{.pen = logo["pen"].Float(),
              .top = row["top"].AsColor(),
              .bottom = row["bottom"].AsColor(),
              .glow = row["glow"].AsColor()};
    const std::string text = row["text"].Text();
    const std::vector<Asset> bounce = row["bounce"].Items();
    row.Require(bounce.size() == text.size(), "needs one bounce to a letter");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Asset letter = logo["letters"][text.substr(i, 1)];
        // Added before a letter, so the width does not end in a gap.
        if (i > 0) word.width += logo["gap"].Float();
        const Vec2 origin = Vec2(word.width, bounce[i].Float()) + border;
        for (const Asset& stroke : letter["strokes"].Items()) {
            const std::vector<Vec2> path = ReadPath(stroke);
            for (std::size_t at = 1; at < path.size(); ++at) {
                word.segments.push_back({origin + path[at - 1], origin + path[at]});
            }
        }
        word.width += letter["width"].Float();
    }
    return word;
}

/// How far each pixel lies outside the ink, as far as the glow reaches.
class DistanceField {
public:
    // Starts at glowWidth, the distance at which the glow has faded to nothing.
    DistanceField(const Word& word, glm::ivec2 size) : size(size), distances(size.x * size.y, glowWidth) {
        // Pixels farther from a segment than this could not go below the starting value, so the
        // loops can skip them.
        const float reach = word.pen + glowWidth;
        for (const Segment& segment : word.segments) {
            const glm::ivec2 min = Inside(glm::min(segment.from, segment.to) - reach);
            const glm::ivec2 max = Inside(glm::max(segment.from, segment.to) + reach);
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) {
                    float& distance = distances[y * size.x + x];
                    // The minimum merges overlapping strokes into one shape. Inside the ink the
                    // result is negative.
                    distance = std::min(distance, segment.DistanceTo(Vec2(x, y)) - word.pen);
                }
            }
        }
    }

    float At(glm::ivec2 pixel) const {
        // Shade also asks for shifted pixels, which may lie outside the picture; they take the
        // value at the nearest edge.
        const glm::ivec2 inside = Inside(pixel);
        return distances[inside.y * size.x + inside.x];
    }

private:
    glm::ivec2 Inside(glm::ivec2 pixel) const { return glm::clamp(pixel, glm::ivec2(0), size - 1); }

    glm::ivec2 size;
    std::vector<float> distances;
};

float Coverage(float distance) {
    // A soft edge 1.5 pixels wide: full at -0.75, half at 0 and nothing from 0.75 on.
    return std::clamp(0.5f - distance / 1.5f, 0.f, 1.f);
}

Color Over(Color under, Color paint, float coverage) {
    // Colours are not premultiplied, hence the division below. Half coverage over an alpha of 0.5
    // gives 0.75, and the paint's share is 0.5 / 0.75, or two thirds. With an alpha of 0 there is
    // nothing to divide by, so the lower colour stays.
    const float alpha = coverage + under.a * (1 - coverage);
    return alpha > 0 ? under.Mix(paint, coverage / alpha).WithAlpha(alpha) : under;
}

Color Shade(const Word& word, const DistanceField& field, glm::ivec2 pixel) {
    const float distance = field.At(pixel);
    // Capped because negative distances inside the ink would push it above 1.
    const float fade = std::min(1 - distance / glowWidth, 1.f);
    Color color = word.glow.WithAlpha(0.85f * fade * fade * fade);

    // Looking 9 pixels up adds a copy of the shape moved down by 9, which gives the outline its
    // depth.
    const float dropped = std::min(distance, field.At(pixel + glm::ivec2(0, dropDepth)));
    color = Over(color, Color::Hex(0x2A1560), Coverage(dropped - outlineWidth));
    color = Over(color, Color::White(), Coverage(distance - rimWidth));

    const float height = std::clamp((pixel.y - border) / capHeight, 0.f, 1.f);
    color = Over(color, word.bottom.Mix(word.top, height), Coverage(distance));
    // The gloss is a thinner pen's line, less the same line moved down and to the right.
    const float gloss = Coverage(distance + 5) * (1 - Coverage(field.At(pixel + glm::ivec2(-4, 6)) + 5));
    return Over(color, Color::White(), 0.55f * gloss);
}

TexturePtr Picture(const Word& word) {
    const glm::ivec2 size = Vec2(word.width, capHeight) + 2 * border;
    // Captures copies, since the texture keeps this function after the call has returned.
    const auto paint = [word, size](Bitmap& bitmap) {
        const DistanceField field(word, size);
        bitmap.Fill([&](Vec2 uv) { return Shade(word, field, uv * Vec2(size)); });
    };
    return std::make_shared<Texture>(Texture{.width = size.x, .height = size.y, .paint = paint});
}

}  // namespace

LogoAssets::LogoAssets() {
    const Asset logo = Asset::Load("title/logo.json");
    for (const Asset& row : logo["words"].Items()) words.push_back(Picture(ReadWord(row, logo)));
    logo["words"].Require(words.size() == 2, "should be two words");
}
