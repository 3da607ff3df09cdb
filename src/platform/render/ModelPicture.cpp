/*
 * Paints models into a texture's bitmap on the processor, when that texture asks to be painted.
 * `PaintModel` poses the parts in view space, sorts their slots into pieces, fits the view if
 * asked, and has an `Easel` rasterise them at twice the resolution each way. Material textures are
 * painted first, then several threads draw separate rows, and the samples are averaged once all
 * have finished. The threads share the sample arrays without locks, which works only while their
 * rows stay apart and the painted textures stay unchanged.
 */
#include "platform/render/ModelPicture.h"

#include <algorithm>
#include <future>
#include <map>
#include <thread>

#include "platform/render/Lighting.h"

namespace {

/// Samples to a pixel, each way.
constexpr int oversampling = 2;
constexpr float fittedShare = 0.92f;
/// A portrait shown larger than before is painted on its own, so its rows are shared out.
constexpr unsigned mostPainters = 4;

/// Rows `first`, `first + step`, and so on.
struct RowSet {
    int first = 0;
    int step = 1;
};

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Blends the four nearest texels, weighting colour by alpha so that the hidden colour of clear
// texels doesn't bleed into edges. The result is no longer premultiplied.
Vec4 Sample(const Bitmap& bitmap, bool repeats, Vec2 uv) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    const auto texel = [&](glm::ivec2 at) {
        // The remainder of a negative number is negative, so the size is added back: at width 4,
        // -1 stays -1, then becomes 3.
        at = repeats ? (at % size + size) % size : glm::clamp(at, glm::ivec2(0), size - 1);
        const std::uint8_t* bytes = &bitmap.pixels[(at.y * size.x + at.x) * 4];
        return Vec4(Vec3(bytes[0], bytes[1], bytes[2]) * (bytes[3] / 255.f), bytes[3]) / 255.f;
    };
    // Rows are stored from the top while v grows upward. Texel centres lie at halves, so taking
    // 0.5 off puts a centre on a whole number.
    const Vec2 at = Vec2(uv.x, 1 - uv.y) * Vec2(size) - 0.5f;
    const glm::ivec2 corner = glm::floor(at);
    const Vec2 t = at - Vec2(corner);
    const Vec4 mixed = glm::mix(glm::mix(texel(corner), texel(corner + glm::ivec2(1, 0)), t.x),
                                glm::mix(texel(corner + glm::ivec2(0, 1)), texel(corner + 1), t.x), t.y);
    return mixed.a > 0 ? Vec4(Vec3(mixed) / mixed.a, mixed.a) : mixed;
}

/// A small rasteriser that shades as the host's shaders do. Positions are in view space until `Draw` projects them.
/// Threads may share the rows out, each drawing every triangle in the same order over rows of its own.
class Easel {
public:
    Easel(glm::ivec2 size, Vec2 centre, float height, Quat camera)
        : size(size),
          centre(centre),
          scale(size.y / height),
          toWorld(glm::mat3_cast(camera)),
          colors(size.x * size.y, Vec4(0)),
          depths(colors.size(), std::numeric_limits<float>::lowest()) {}

    /// Paints the material's texture, before the rows are shared out.
    void Prepare(const Material& material) {
        const Texture* texture = TextureOf(material);
        // `Draw` runs on several threads and only reads this map, with an `at` that throws for a
        // texture missed here.
        if (texture && !bitmaps.contains(texture)) bitmaps[texture] = texture->Painted();
    }

    /// Fills only the given rows.
    void Draw(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, const Material& material,
              RowSet rows) {
        const Texture* texture = TextureOf(material);
        const Bitmap* bitmap = texture ? &bitmaps.at(texture) : nullptr;

        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            const auto shade = [&](Vec3 w) { return Shade(Between(a, b, c, w), material, bitmap); };
            Fill({a.position, b.position, c.position}, material.doubleSided ? 0 : 1, material.blending, rows, shade);
            if (material.outlineWidth <= 0 || a.outline + b.outline + c.outline == 0) continue;

            const auto pushed = [&](const Vertex& v) {
                return v.position + v.normal * v.outline * material.outlineWidth;
            };
            const auto ink = [&](Vec3 w) {
                return Base(Between(a, b, c, w), material) * Channels(material.outlineColor);
            };
            // The outline is the same triangle pushed out along its normals, with only its back
            // drawn, so the model's front covers it except past the silhouette.
            Fill({pushed(a), pushed(b), pushed(c)}, -1, Blending::Opaque, rows, ink);
        }
    }

    void Resolve(Bitmap& bitmap) const {
        bitmap.Fill([&](Vec2 uv) {
            const glm::ivec2 first = glm::ivec2(uv * Vec2(bitmap.width, bitmap.height)) * oversampling;
            Vec4 sum{0};
            for (int y = 0; y < oversampling; ++y) {
                for (int x = 0; x < oversampling; ++x) sum += colors[(first.y + y) * size.x + first.x + x];
            }
            // Colour is divided by the summed alpha, not by the number of samples: one opaque red
            // sample in four gives full red at alpha 0.25, without a dark fringe.
            if (sum.a <= 0) return Color::Clear();
            return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (oversampling * oversampling)};
        });
    }

private:
    static const Texture* TextureOf(const Material& material) {
        return material.mainTexture && material.mainTexture->paint ? material.mainTexture.get() : nullptr;
    }

    struct Fragment {
        Vec3 normal;
        Vec2 uv;
        Vec4 color;
        float glow;
    };

    static Fragment Between(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 w) {
        return {a.normal * w.x + b.normal * w.y + c.normal * w.z, a.uv * w.x + b.uv * w.y + c.uv * w.z,
                Channels(a.color) * w.x + Channels(b.color) * w.y + Channels(c.color) * w.z,
                a.glow * w.x + b.glow * w.y + c.glow * w.z};
    }

    static Vec4 Base(const Fragment& fragment, const Material& material) {
        return glm::mix(Vec4(1, 1, 1, fragment.color.a), fragment.color, material.vertexColorShare) *
               Channels(material.mainColor);
    }

    Vec4 Shade(const Fragment& fragment, const Material& material, const Bitmap* bitmap) const {
        using namespace lighting;
        Vec4 base = Base(fragment, material);
        const Vec4 place = material.mainScaleOffset;
        if (bitmap)
            base *= Sample(*bitmap, material.mainTexture->repeats, fragment.uv * Vec2(place) + Vec2(place.z, place.w));

        const Vec3 normal = DirectionOf(fragment.normal);
        // Ramps from 0 at `from` to 1 at `from + toonEdge`. The normal is in view space, so toon
        // light and rim stay with the camera, while `Soft` gets a world normal.
        const auto tone = [normal](Vec3 toLight, float from) {
            return std::clamp((glm::dot(normal, toLight) - from) / toonEdge, 0.f, 1.f);
        };
        Vec3 lit = base;
        if (material.shading == Shading::Soft) lit *= Soft(toWorld * normal);
        if (material.shading == Shading::Toon) {
            lit *= glm::mix(Vec3(Channels(material.shadeColor)), Vec3(1), tone(toToonLight, shadeBelow));
            lit += Vec3(Channels(material.rimColor)) * material.rimColor.a * tone(toRimLight, rimAbove);
        }
        lit = glm::mix(lit, Vec3(base), fragment.glow) + Vec3(Channels(material.emissionColor));
        return {glm::min(lit, 1.f), base.a};
    }

    /// `side` is 1 to draw the triangle's front, -1 its back, 0 either.
    template <class Shader>
    void Fill(std::array<Vec3, 3> corners, int side, Blending blending, RowSet rows, const Shader& shader) {
        for (Vec3& corner : corners) corner = {(Vec2(corner) - centre) * scale + Vec2(size) * 0.5f, corner.z};
        const auto& [a, b, c] = corners;
        // Twice the signed area, positive when the corners run counterclockwise, which is the
        // front. Zero is refused before the divisions below.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0 || area * side < 0) return;

        // How the corners' shares change with a step of one sample to the right or up.
        const Vec3 perX = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area;
        const Vec3 perY = Vec3(c.x - b.x, a.x - c.x, b.x - a.x) / area;
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
        // The first row from `from.y` on that belongs to the set. With `first` 1, `step` 4 and
        // `from.y` 6, (1 - 6) % 4 is -1, which becomes 3, so drawing starts at row 9.
        const int firstY = from.y + ((rows.first - from.y) % rows.step + rows.step) % rows.step;
        for (int y = firstY; y <= to.y; y += rows.step) {
            const Vec3 rowStart = Vec3(1, 0, 0) + perY * (y + 0.5f - a.y);
            for (int x = from.x; x <= to.x; ++x) {
                const Vec3 w = rowStart + perX * (x + 0.5f - a.x);
                // The small tolerance keeps rounding from leaving gaps along an edge that two
                // triangles share.
                if (std::min({w.x, w.y, w.z}) < -1e-5f) continue;
                const float depth = a.z * w.x + b.z * w.y + c.z * w.z;
                // Greater z is nearer. At equal depth the later triangle wins, so the drawing
                // order matters.
                if (depth >= depths[y * size.x + x]) Put(y * size.x + x, depth, shader(w), blending);
            }
        }
    }

    void Put(int index, float depth, Vec4 color, Blending blending) {
        // Opaque pieces ignore their alpha and record their depth. Blended ones leave the depth
        // alone, so opaque ones can hide them but they don't block what is drawn later.
        if (blending == Blending::Opaque) {
            colors[index] = {Vec3(color), 1};
            depths[index] = depth;
            return;
        }
        const float kept = blending == Blending::Additive ? 1 : 1 - color.a;
        colors[index] = {Vec3(color) * color.a + Vec3(colors[index]) * kept, color.a + colors[index].a * (1 - color.a)};
    }

    glm::ivec2 size;
    Vec2 centre;
    float scale;
    glm::mat3 toWorld;
    /// Premultiplied, the bottom row first.
    std::vector<Vec4> colors;
    std::vector<float> depths;
    std::map<const Texture*, Bitmap> bitmaps;
};

std::vector<Vertex> InViewSpace(const ModelPart& part, Quat camera) {
    // The camera only turns here; the view's centre is taken off later, in `Fill`.
    const Mat4 toView = glm::mat4_cast(glm::inverse(camera)) * part.transform;
    std::vector<Vertex> vertices;
    part.mesh->Pose(part.blendWeights, part.bones, vertices);
    for (Vertex& vertex : vertices) {
        vertex.position = toView * Vec4(vertex.position, 1);
        vertex.normal = DirectionOf(toView * Vec4(vertex.normal, 0));
    }
    return vertices;
}

void PaintModel(Bitmap& bitmap, ModelView view, const std::vector<ModelPart>& parts) {
    struct Piece {
        std::size_t part;
        std::size_t slot;
        const Material* material;
    };

    const Quat camera = FromEuler(view.angles);
    std::vector<std::vector<Vertex>> vertices;
    std::vector<Piece> pieces;
    for (const ModelPart& part : parts) {
        for (std::size_t slot = 0; slot < std::min(part.materials.size(), part.mesh->Data().slots.size()); ++slot) {
            // The part's vertices are pushed after this loop, so the present size is their index.
            if (part.materials[slot]) pieces.push_back({vertices.size(), slot, part.materials[slot].get()});
        }
        vertices.push_back(InViewSpace(part, camera));
    }
    // Opaque pieces come first whatever their order, since blended ones mix with what is already
    // there. A stable sort keeps the parts' own order among equals.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) {
        return std::pair(piece.material->blending != Blending::Opaque, piece.material->order);
    });

    Vec2 centre = glm::inverse(camera) * view.centre;
    // Fitting replaces the given centre too, and measures only the slots that are drawn.
    if (view.height <= 0) {
        Bounds seen;
        for (const auto& [part, slot, material] : pieces) {
            for (const std::uint32_t index : parts[part].mesh->Data().slots[slot])
                seen.Include(vertices[part][index].position);
        }
        centre = seen.Centre();
        // The width is turned into the height it needs: a model 4 by 1 in a 200 by 100 bitmap
        // needs 4 * 100 / 200 = 2, more than its own 1, so the view is 2 / 0.92 = 2.17 high. The
        // lower limit keeps the scale finite.
        view.height = std::max({seen.Size().y, seen.Size().x * bitmap.height / bitmap.width, 1e-3f}) / fittedShare;
    }
    Easel easel(glm::ivec2(bitmap.width, bitmap.height) * oversampling, centre, view.height, camera);
    for (const Piece& piece : pieces) easel.Prepare(*piece.material);
    const auto draw = [&](RowSet rows) {
        for (const auto& [part, slot, material] : pieces)
            easel.Draw(vertices[part], parts[part].mesh->Data().slots[slot], *material, rows);
    };
    // The number of hardware threads may be reported as 0, hence the lower bound.
    const int painters = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostPainters));
    std::vector<std::future<void>> helpers;
    for (int first = 1; first < painters; ++first)
        helpers.push_back(std::async(std::launch::async, draw, RowSet{first, painters}));
    draw({0, painters});
    // Waits, and passes on a helper's exception. If `draw` above throws, the futures' destructors
    // still wait before the easel is destroyed.
    for (std::future<void>& helper : helpers) helper.get();
    easel.Resolve(bitmap);
}

// A named type, so that `IsModelPicture` can ask the `std::function` whether it holds one.
struct ModelPainter {
    ModelView view;
    std::function<std::vector<ModelPart>()> parts;

    void operator()(Bitmap& bitmap) const { PaintModel(bitmap, view, parts()); }
};

}  // namespace

TexturePtr ModelPicture(int width, int height, ModelView view, std::function<std::vector<ModelPart>()> parts) {
    return std::make_shared<Texture>(
        Texture{.width = width, .height = height, .paint = ModelPainter{view, std::move(parts)}});
}

bool IsModelPicture(const Texture& texture) {
    return texture.paint.target<ModelPainter>() != nullptr;
}
