/*
 * Paints textures on the CPU, multiplies their colours by alpha and uploads them, keeping the
 * result in the texture's own `gpu`. `Prepare` does this for a list at once, and `Of` paints at
 * full size what has no `gpu` yet. Painting may run on several threads, but the OpenGL calls stay
 * on the caller's.
 */
#include "desktop/gl/GpuTexture.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <numbers>
#include <thread>

#include "platform/render/ModelPicture.h"

namespace {

/// Each takes a few megabytes to work in.
constexpr std::size_t mostPainters = 4;

/// Half the size serves for as long as the sampler would pick that mipmap anyway.
int DivisorFor(const GpuTexture::Use& use) {
    // A picture 512 pixels wide that is shown 300 wide gives 424, less than 512, so half the size
    // will do; at 400 it gives 566 and stays whole.
    return IsModelPicture(*use.texture) && use.pixelsWide * std::numbers::sqrt2 < use.texture->width ? 2 : 1;
}

Bitmap PaintPremultiplied(const Texture& texture, int divisor) {
    Bitmap bitmap{std::max(texture.width / divisor, 1), std::max(texture.height / divisor, 1)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    if (texture.paint) texture.paint(bitmap);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

std::vector<Bitmap> PaintSideBySide(std::span<const GpuTexture::Use> uses) {
    std::vector<Bitmap> bitmaps(uses.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to one thread, so no two write the same bitmap.
        for (std::size_t i = next++; i < uses.size(); i = next++) {
            bitmaps[i] = PaintPremultiplied(*uses[i].texture, DivisorFor(uses[i]));
        }
    };
    std::vector<std::future<void>> helpers;
    // The calling thread works too, so a limit of 4 starts 3 helpers. `hardware_concurrency` may
    // return 0, which starts none.
    while (helpers.size() + 1 <
           std::min<std::size_t>({uses.size(), std::thread::hardware_concurrency(), mostPainters})) {
        helpers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (std::future<void>& helper : helpers) helper.get();
    return bitmaps;
}

std::shared_ptr<GpuTexture> Upload(const Texture& texture, const Bitmap& bitmap) {
    auto gpu = std::make_shared<GpuTexture>();
    gpu->isHalved = bitmap.width < texture.width;
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture.pointFiltered) {
        gpu->SetSampling(GL_NEAREST, GL_NEAREST, wrap);
    } else {
        gpu->SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The minifying filter reads mipmaps, and without them the texture would be incomplete and
    // sample as black.
    if (!texture.pointFiltered) glGenerateMipmap(GL_TEXTURE_2D);
    return gpu;
}

}  // namespace

const GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu) texture.gpu = Upload(texture, PaintPremultiplied(texture, 1));
    return static_cast<const GpuTexture&>(*texture.gpu);
}

void GpuTexture::Prepare(std::vector<Use>& uses) {
    // Uploaded textures drop out, unless they were halved and this use needs the full size.
    std::erase_if(
        uses, [](const Use& use) { return use.texture->gpu && !(Of(*use.texture).isHalved && DivisorFor(use) == 1); });
    // Of each texture, the largest use stays.
    std::ranges::sort(uses, {}, [](const Use& use) { return std::pair(use.texture, DivisorFor(use)); });
    // A divisor of 1 sorts before 2, and `unique` keeps the first entry of each texture.
    uses.erase(std::ranges::unique(uses, {}, &Use::texture).begin(), uses.end());
    if (uses.empty()) return;

    const std::vector<Bitmap> bitmaps = PaintSideBySide(uses);
    for (std::size_t i = 0; i < uses.size(); ++i) uses[i].texture->gpu = Upload(*uses[i].texture, bitmaps[i]);
    uses.clear();
}

void GpuTexture::SetSampling(GLint minifying, GLint magnifying, GLint wrap) const {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
