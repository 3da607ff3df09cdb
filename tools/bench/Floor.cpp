#include "bench/Figures.h"
#include "bench/Measure.h"
#include "desktop/gl/Framebuffer.h"
#include "desktop/gl/GlWindow.h"
#include "desktop/gl/ShaderProgram.h"
#include "platform/services/Screen.h"

namespace {

constexpr std::string_view vertexShader = R"(
out vec2 corner;

void main() {
    corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
in vec2 corner;
out vec4 color;

void main() {
    color = vec4(corner, 0.5, 1.0);
})";

}  // namespace

/// The least that a frame can cost on this machine: a clear and one quad over the window, finished. The drawing
/// figures are judged as multiples of it.
double FloorMs() {
    const auto context = GlWindow::Offscreen();
    const Screen screen;
    const Framebuffer picture(screen.width, screen.height);
    const ShaderProgram program(vertexShader, fragmentShader);
    program.Use();
    return Median(300, [] {
        return Milliseconds([] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            glFinish();
        });
    });
}
