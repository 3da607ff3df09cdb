#include "drive/OffscreenView.h"

#include <stb_image_write.h>

#include <fstream>

#include "drive/DriverError.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"

const Framebuffer& OffscreenView::Draw() {
    const Screen& screen = Service<Screen>();
    if (!picture || picture->width != screen.width || picture->height != screen.height) {
        picture.emplace(screen.width, screen.height);
    }
    renderer.Draw(picture->Id());
    return *picture;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        rgb.insert(rgb.end(), pixel, pixel + 3);
    }
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &out, bitmap.width, bitmap.height, 3, rgb.data(), 0);
    if (!encoded || !out.flush()) throw DriverError("can't write " + file.string());
}
