/*
 * Gives the readers of models, patterns, furniture and room shells small faulty texts, and checks
 * that the complaint names the place and the fault. Four helpers wrap a fragment into an asset and
 * return a function that reads it later. The table pairs these functions with the words expected,
 * and the loop runs each under `Complaint`, which turns the error into text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/assets/Asset.h"
#include "content/rooms/art/FurnitureReader.h"
#include "content/rooms/art/PatternReader.h"
#include "content/rooms/art/ShellReader.h"

namespace {

// Gives an empty text when the reading succeeds. No expected words are found in that, so a fault
// that goes unnoticed fails the test.
std::string Complaint(const std::function<void()>& read) {
    try {
        read();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(RoomArt, BrokenModelsPatternsFurnitureAndLampsNameTheirFault) {
    // The palette knows one colour, and the line below one prop, so "mauve" and "lamp" in the
    // table are unknown names.
    const RoomPalette palette(Asset::Parse("palette.json", R"({"cream": "#FFF4E0"})"));
    const ModelReader models(palette, Asset::Parse("props.json", R"({"leg": [{"box": [0.1, 0.5, 0.1]}]})"));
    const auto model = [&](std::string parts) {
        // The text is captured by value, because the parameter is gone by the time the function
        // runs; the reader outlives the table and is captured by reference.
        return [&models, parts] { models.Read(Asset::Parse("m.json", parts)); };
    };
    const auto pattern = [&](std::string row) {
        return [&palette, row] { ReadPattern(Asset::Parse("p.json", row), palette); };
    };
    const auto furniture = [&](std::string price) {
        // Everything but the price is fixed, so the price decides which complaint comes.
        const std::string row = R"({"id": 1, "type": "CHAIR", "ja": "い", "en": "Seat", "unlockRank": 50, "price": )" +
                                price + R"(, "parts": [{"use": "leg"}]})";
        // The row goes in twice. A price of 5 passes and the second row repeats the id, while -5
        // is refused before the repeat comes up.
        return [&models, row] { ReadFurniture(Asset::Parse("f.json", "[" + row + ", " + row + "]"), models); };
    };
    // A reach of 0 lies just outside the range, since the reach has to be above 0.
    const auto lamp = [&](std::string reach) {
        const std::string file =
            R"({"ambient": "cream", "sections": {}, "lights": [{"at": [0, 1, 0], "color": "cream", "reach": )" + reach +
            "}]}";
        return [&models, file] { ReadShell(Asset::Parse("s.json", file), models, {}); };
    };
    // Several values lie just past a limit: the shorter side of 1 by 0.4 allows a rounding of 0.2,
    // so 0.21 is refused, and a disc with 2 sides has too few.
    for (const auto& [read, words] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
             {model(R"([{"use": "lamp"}])"), "row 1, use: is not a known prop"},
             {model(R"([{"cube": 1}])"), "row 1: names no shape"},
             {model(R"([{"lathe": [[0, 1]]}])"), "lathe: has too few points"},
             {model(R"([{"box": [1, 1, 1], "color": "mauve"}])"), "color: should be a colour"},
             {model(R"([{"box": [1, 1, 1], "repeat": 3}])"), "\"step\" is missing"},
             {model(R"([{"figure": "disc", "sides": 2, "size": 1}])"), "sides: is too few"},
             {model(R"([{"rect": [1, 0.4], "round": 0.21}])"), "round: should be from 0 to half the shorter side"},
             {model(R"([{"rect": 1, "round": -0.1}])"), "round: should be from 0"},
             {model(R"([{"box": [1, 1, 1], "around": 0}])"), "around: is too few"},
             {model(R"([{"box": [1, 1, 1], "repeat": 0}])"), "repeat: is too few"},
             {pattern(R"({"color": "cream", "layers": [{"dots": [2, 2]}]})"), "row 1: names no pattern"},
             {pattern(R"({"color": "cream", "layers": [{"stripes": [1.5, 1]}]})"), "should be whole counts"},
             {pattern(R"({"color": "cream", "layers": [{"scales": [4, 4], "rings": 0}]})"), "rings: should be above 0"},
             {pattern(R"({"color": "cream", "layers": [{"motifs": [2, 2], "figure": "star", "size": 0}]})"),
              "size: should be above 0"},
             {lamp("0"), "row 1, reach: should be above 0"},
             {furniture("-5"), "price: should not be negative"},
             {furniture("5"), "row 2: repeats an id"},
         }) {
        // The reading runs again for the message only when the check fails, and shows what was
        // said in place of the expected words.
        EXPECT_NE(Complaint(read).find(words), std::string::npos) << words << " / " << Complaint(read);
    }
}
