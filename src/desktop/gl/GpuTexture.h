#pragma once

#include "desktop/gl/GlObject.h"
#include "platform/render/Texture.h"

/// A texture's pixels on the GPU, with premultiplied alpha so that filtering leaves no dark fringes.
struct GpuTexture : GpuResource {
    /// A texture as the coming frame shows it.
    struct Use {
        const Texture* texture;
        float pixelsWide;
    };

    GlTexture name;
    /// Painted pictures have their top row at v = 0; what was rendered has its bottom row there.
    bool bottomUp = false;
    bool isHalved = false;

    /// What `Texture::gpu` holds, painted and uploaded at the first call, which may change the bound texture.
    static const GpuTexture& Of(const Texture& texture);
    /// Paints on several threads those that are new or now shown larger, uploads them, and empties the list.
    static void Prepare(std::vector<Use>& uses);

    /// Binds the texture and sets how it is sampled.
    void SetSampling(GLint minifying, GLint magnifying, GLint wrap = GL_CLAMP_TO_EDGE) const;
};
