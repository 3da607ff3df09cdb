/*
 * Turns colour functions and paint recipes into RGBA bytes.
 */
#include "platform/render/Texture.h"

#include <algorithm>

void Bitmap::Fill(const std::function<Color(Vec2)>& colorAt) {
    // Adding 0.5 rounds to the nearest byte, as the cast cuts off: a channel of 0.5 becomes 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    std::uint8_t* pixel = pixels.data();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height));
            for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = byte(channel);
        }
    }
}

Bitmap Texture::Painted() const {
    // The zeroed bytes stay transparent black where no recipe paints.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    if (paint) paint(bitmap);
    return bitmap;
}
