/*
 * Reads rendered pictures back from OpenGL and writes them as PNG files.
 */
#include "desktop/DesktopCapture.h"

#include <stb_image_write.h>

#include <fstream>

#include "desktop/scene3d/SceneRenderer.h"

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // Four bytes a pixel; a stride of 0 means rows without padding. The flush brings out write
    // errors still hidden in the buffer.
    return stbi_write_png_to_func(write, &out, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0) && out.flush();
}

Bitmap DesktopCapture::ReadPixels(const RenderTarget& target) {
    openContext();
    return SceneRenderer().Read(target);
}

bool DesktopCapture::SavePng(const Bitmap& bitmap, const std::string& path) {
    // Keeps a failure here from throwing; the file then fails to open and WritePng returns false.
    std::error_code showsInTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), showsInTheWrite);
    return WritePng(bitmap, path);
}
