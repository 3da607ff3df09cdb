#pragma once

#include "desktop/gl/GpuTexture.h"

/// An off-screen picture with a depth buffer. Stored as a texture's `gpu`, it makes that texture show what was drawn.
class Framebuffer : public GpuTexture {
public:
    const int width;
    const int height;

    /// Leaves the new framebuffer bound.
    Framebuffer(int width, int height, bool pointFiltered = false);

    GLuint Id() const { return framebuffer; }
    /// Directs drawing here, over the whole picture.
    void Bind() const;
    /// The pixels as they were drawn, the top row first.
    Bitmap Read() const;

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer depth;
};
