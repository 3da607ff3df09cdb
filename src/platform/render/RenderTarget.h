#pragma once

#include <string>

#include "platform/render/Texture.h"

enum class ColorFormat { Default, Argb32 };

/// An off-screen picture that a camera draws into. It has no mipmaps, and is released with its last holder.
struct RenderTarget {
    int width = 0;
    int height = 0;
    int depthBits = 24;
    ColorFormat format = ColorFormat::Default;
    bool pointFiltered = false;

    mutable std::shared_ptr<GpuResource> gpu;
};

using RenderTargetPtr = std::shared_ptr<const RenderTarget>;

/// Stretches a target over the whole window once the camera that carries the step has drawn everything.
struct CopyStep {
    std::string name;
    RenderTargetPtr source;
};

using CopyStepPtr = std::shared_ptr<const CopyStep>;

/// Gets pictures out of the game. The host provides it.
class Capture {
public:
    virtual ~Capture() = default;

    /// What the running cameras that draw into `target` see now.
    virtual Bitmap ReadPixels(const RenderTarget& target) = 0;
    /// Makes the file's folders as needed. False when it could not be written.
    virtual bool SavePng(const Bitmap& bitmap, const std::string& path) = 0;
};
