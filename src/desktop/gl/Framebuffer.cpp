/*
 * Pairs a colour texture with a depth renderbuffer for drawing off screen, and reads the result
 * back. The constructor fills the texture that `SetSampling` has bound, then attaches both. `Read`
 * goes through `Bind`, so it too leaves this framebuffer bound.
 */
#include "desktop/gl/Framebuffer.h"

#include <fmt/format.h>

#include <algorithm>

#include "desktop/HostError.h"

Framebuffer::Framebuffer(int width, int height, bool pointFiltered) : width(width), height(height) {
    bottomUp = true;
    // No mipmaps are made, so the minifying filter must be one that needs none.
    const GLint filter = pointFiltered ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, filter);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);

    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw HostError(fmt::format("the graphics driver can't draw a picture of {}x{} pixels", width, height));
    }
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

Bitmap Framebuffer::Read() const {
    const std::ptrdiff_t stride = std::ptrdiff_t{4} * width;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(stride * height)};
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * stride; };
    // OpenGL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return bitmap;
}
