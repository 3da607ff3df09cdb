#include "desktop/gl/GpuTexture.h"

#include <algorithm>

namespace {

Bitmap PaintPremultiplied(const Texture& texture) {
    Bitmap bitmap{std::max(texture.width, 1), std::max(texture.height, 1)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    if (texture.paint) texture.paint(bitmap);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

std::shared_ptr<GpuTexture> Upload(const Texture& texture) {
    const Bitmap bitmap = PaintPremultiplied(texture);
    auto gpu = std::make_shared<GpuTexture>();
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture.pointFiltered) {
        gpu->SetSampling(GL_NEAREST, GL_NEAREST, wrap);
    } else {
        gpu->SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (!texture.pointFiltered) glGenerateMipmap(GL_TEXTURE_2D);
    return gpu;
}

}  // namespace

const GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu) texture.gpu = Upload(texture);
    return static_cast<const GpuTexture&>(*texture.gpu);
}

void GpuTexture::SetSampling(GLint minifying, GLint magnifying, GLint wrap) const {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
