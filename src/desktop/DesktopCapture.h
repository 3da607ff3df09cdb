#pragma once

#include <filesystem>
#include <functional>

#include "platform/render/RenderTarget.h"

/// False when the file can't be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// Takes the pictures that the authoring aids ask for.
class DesktopCapture : public Capture {
public:
    /// `openContext` is for a host that has no OpenGL context until something is drawn.
    explicit DesktopCapture(std::function<void()> openContext = [] {}) : openContext(std::move(openContext)) {}

    Bitmap ReadPixels(const RenderTarget& target) override;
    bool SavePng(const Bitmap& bitmap, const std::string& path) override;

private:
    std::function<void()> openContext;
};
