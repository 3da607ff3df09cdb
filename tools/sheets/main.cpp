// Draws the sheets of docs/, and close-ups for whoever is working on a look.

#include <algorithm>
#include <cstdio>
#include <span>

#include "content/characters/AnimationAssets.h"
#include "content/characters/CharacterAssets.h"
#include "content/characters/CharacterModel.h"
#include "content/kit/Kit.h"
#include "content/rooms/RoomAssets.h"
#include "drive/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr const char* usage =
    "usage: glowreach-sheets cast|icons|motions|furniture|materials FILE, or glowreach-sheets look FILE NAME...";
// In pixels, added below each picture: LayOut and Draw must both count it, or the rows would not
// fit the screen.
constexpr int captionHeight = 26;

struct Tile {
    std::string caption;
    TexturePtr picture;
};

// One kind of sheet. The tile size is that of the picture alone, without its caption.
struct Sheet {
    int columns = 1;
    glm::ivec2 tileSize{0};
    /// Called once the game's services are there.
    std::function<std::vector<Tile>(glm::ivec2 size)> tiles;
};

// The centre sits at half the height less 0.06, so a frame of that height starts at -0.06 whatever
// is passed: 2.2 puts the centre at 1.04.
ModelView WholeFigure(float yaw, float height = 2.2f) {
    return {.angles{-6, yaw, 0}, .centre{0, height / 2 - 0.06f, 0}, .height = height};
}

// The pose is worked out here, as the lambda is made, and the lambda keeps the resulting parts. It
// therefore needs neither the row, the clip nor the face later on.
TexturePtr Picture(const StreamerDataRow& row, glm::ivec2 size, ModelView view, const AnimationClip& clip,
                   float time = 0, std::string_view face = {}) {
    return ModelPicture(size.x, size.y, view,
                        [parts = Service<CharacterAssets>().ModelOf(row).Posed(clip, time, face)] { return parts; });
}

// Works on a copy of the rivals, so putting the default row in front leaves the service's list as
// it was. The result has at least that one row, which Motions relies on for front() and back().
std::vector<StreamerDataRowPtr> Everyone() {
    std::vector<StreamerDataRowPtr> rows = Service<CharacterAssets>().rivals;
    rows.insert(rows.begin(), Service<CharacterAssets>().defaultRow);
    return rows;
}

std::string NameOf(const StreamerDataRow& row) {
    const std::string& name = TextIn(row.streamerName, language::english);
    return row.isDefaultData ? name : fmt::format("{}  {}", row.streamerRank, name);
}

std::vector<Tile> Cast(glm::ivec2 size) {
    std::vector<Tile> tiles;
    for (const auto& row : Everyone()) {
        tiles.push_back({NameOf(*row), Picture(*row, size, WholeFigure(-10), *row->baseIdle->clip)});
    }
    return tiles;
}

// The icons exist already, so the size goes unused here and LayOut fits them to the tile. The
// captions are the model names that the look sheet accepts.
std::vector<Tile> Icons(glm::ivec2) {
    std::vector<Tile> tiles;
    for (const auto& row : Everyone()) tiles.push_back({row->streamerModel.Name(), row->streamerIcon});
    return tiles;
}

std::vector<Tile> Motions(glm::ivec2 size) {
    const StreamerDataRow& row = *Service<CharacterAssets>().defaultRow;
    std::vector<Tile> tiles;
    // Two models with six faces each make 12 tiles, which fill the first row of this sheet's 12
    // columns. With no rivals, both models are the default one.
    for (const StreamerDataRowPtr& model : {Everyone().front(), Everyone().back()}) {
        for (const char* face : {"at rest", "smile", "anger", "cry", "surprise", "trouble"}) {
            tiles.push_back({face, Picture(*model, size, CharacterModel::portrait, *model->baseIdle->clip, 0, face)});
        }
    }
    for (const auto& [name, clip] : Service<AnimationAssets>().Clips()) {
        for (const float share : {0.16f, 0.38f, 0.62f}) {
            // Shares of the clip's length, counted as 2 s at most: a 1 s clip is shown at 0.16,
            // 0.38 and 0.62 s, a 5 s clip at 0.32, 0.76 and 1.24 s.
            const float time = share * std::min(clip->length, 2.f);
            tiles.push_back(
                {fmt::format("{} {:.2f} s", name, time), Picture(row, size, WholeFigure(12, 2.1f), *clip, time)});
        }
    }
    return tiles;
}

std::vector<Tile> Furniture(glm::ivec2) {
    std::vector<Tile> tiles;
    for (const RoomItemDataRow& row : Service<RoomAssets>().furniture.data) {
        tiles.push_back({TextIn(row.itemName, language::english), row.itemImg});
    }
    return tiles;
}

std::vector<Tile> Materials(glm::ivec2) {
    std::vector<Tile> tiles;
    for (const RoomMaterialDataRow& row : Service<RoomAssets>().materials.data) {
        tiles.push_back({TextIn(row.materialName, language::english), row.materialImg});
    }
    return tiles;
}

// Sums over the parts of the idle pose, so a mesh that two parts share counts twice.
std::size_t TrianglesOf(const StreamerDataRow& row) {
    std::size_t count = 0;
    for (const ModelPart& part : Service<CharacterAssets>().ModelOf(row).Posed(*row.baseIdle->clip, 0)) {
        count += part.mesh->Data().TriangleCount();
    }
    return count;
}

/// One look from three sides, or several from the front.
std::vector<Tile> CloseUps(glm::ivec2 size, std::span<char*> looks) {
    std::vector<Tile> tiles;
    for (const auto& row : Everyone()) {
        // Tiles come in the order of Everyone(), not of the command line, and a name that matches
        // no model is passed over silently.
        if (std::ranges::find(looks, row->streamerModel.Name()) == looks.end()) continue;
        const std::string caption = fmt::format("{}: {} triangles", row->streamerModel.Name(), TrianglesOf(*row));
        // Goes by the number of names given, not of models found: the same name given twice yields
        // one front view.
        for (const float yaw : looks.size() == 1 ? std::vector{0.f, -40.f, 150.f} : std::vector{-10.f}) {
            tiles.push_back({caption, Picture(*row, size, WholeFigure(yaw, 2.1f), *row->baseIdle->clip)});
        }
    }
    return tiles;
}

void LayOut(SceneObject& root, const Sheet& sheet, const std::vector<Tile>& tiles) {
    using namespace kit;
    // The size of one pixel in canvas units. Everything below is given in pixels and multiplied by
    // it.
    const float unit = 1 / Canvas::PixelsPerUnit();
    const Vec2 cell = Vec2(sheet.tileSize.x, sheet.tileSize.y + captionHeight) * unit;
    Panel(root, "page", {}, Color::Hex(0x2E2557), 0);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // Fills row by row from the top left: with 9 columns, tile 10 lands in column 1 of row 1,
        // both counted from 0.
        const Box box{Left(i % sheet.columns * cell.x, cell.x), Top(i / sheet.columns * cell.y, cell.y)};
        SceneObject& tile = Group(root, "tile", box);
        Panel(tile, "card", Inset(3 * unit), Color::Hex(0x6B5CA8), Color::Hex(0x43377C), 12 * unit);
        // Qualified because this file has a Picture of its own, which makes a texture from a
        // model.
        kit::Picture(tile, "picture", {Stretch(), Top(0, sheet.tileSize.y * unit)}).sprite = tiles[i].picture;
        Text(tile, "caption", {Stretch(6 * unit), Bottom(4 * unit, captionHeight * unit)},
             {.size = 15 * unit, .align = Align::Centre}, tiles[i].caption);
    }
}

void Draw(const Sheet& sheet, const char* file) {
    std::vector<Tile> tiles;
    // Handed to the Driver to run at launch, since making the tiles needs the game's services.
    const auto launch = [&] {
        tiles = sheet.tiles(sheet.tileSize);
        // Rounds up: with 9 columns, 9 tiles give 8 / 9 + 1 = 1 row and 10 tiles give 2. No tiles
        // at all still give one row, as -1 / 9 is 0, so the screen keeps a height.
        const int rows = (static_cast<int>(tiles.size()) - 1) / sheet.columns + 1;
        Service<Screen>() = {sheet.columns * sheet.tileSize.x, rows * (sheet.tileSize.y + captionHeight)};
        Service<Scene>().Replace("Sheet", [&](SceneObject& root) { LayOut(root, sheet, tiles); });
        // The vector belongs to Draw, so without this it would hold on to the textures until after
        // the Driver is gone.
        tiles.clear();
    };
    Driver({.launch = launch}).Shot(file);
}

// Throws the usage for an unknown name, and for look without any names. The columns for look match
// CloseUps: one name gives three views side by side, 3 * 640 = 1920 pixels wide, while several
// names give one view each, five to a row.
Sheet SheetNamed(std::string_view name, std::span<char*> looks) {
    if (name == "cast") return {9, {250, 270}, Cast};
    if (name == "icons") return {11, {96, 96}, Icons};
    if (name == "motions") return {12, {170, 190}, Motions};
    if (name == "furniture") return {8, {180, 170}, Furniture};
    if (name == "materials") return {8, {180, 130}, Materials};
    if (name != "look" || looks.empty()) throw std::runtime_error(usage);
    // The lambda copies only the span. The words stay in argv, which lasts as long as the program.
    return {looks.size() == 1 ? 3 : 5, looks.size() == 1 ? glm::ivec2(640, 800) : glm::ivec2(360, 460),
            [looks](glm::ivec2 size) { return CloseUps(size, looks); }};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Both the sheet and the file must be there, which also keeps subspan(3) within bounds:
        // with exactly three words it is empty. Names after the file matter to look alone.
        if (argc < 3) throw std::runtime_error(usage);
        Draw(SheetNamed(argv[1], std::span(argv, argc).subspan(3)), argv[2]);
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "glowreach-sheets: %s\n", error.what());
        return 1;
    }
}
