/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. `Answer`
 * offers the command to the time, input and query groups in turn, and the first that knows it ends
 * the search. A command's arguments are read in full before the driver is called. Queries add
 * their fields to the answer that `Answer` began; a `DriverError` or `HostError` replaces that
 * whole object, so no half-filled one gets out.
 */
#include "drive/Protocol.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "desktop/HostError.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace {

using Json = nlohmann::ordered_json;

// Points may lie outside the window. At this distance a float still tells sixteenths of a pixel
// apart.
constexpr float farthestPixel = 1e6f;

// The default minimum is `lowest()`, because for a floating type `min()` is the smallest positive
// number.
template <class T>
T OnlyNumber(Arguments& arguments, T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    const T value = ParseNumber(arguments.Word(), min, max);
    arguments.End();
    return value;
}

// Only y goes through `OnlyNumber`, since the line may end only after the second number.
Vec2 OnlyPoint(Arguments& arguments) {
    const float x = ParseNumber(arguments.Word(), -farthestPixel, farthestPixel);
    return {x, OnlyNumber(arguments, -farthestPixel, farthestPixel)};
}

// `steps` is how many steps make one unit: 12.346 with 100 gives 1235 / 100 = 12.35. Unrounded,
// 0.1f would print as 0.10000000149011612.
double Rounded(float value, double steps) {
    return std::round(value * steps) / steps;
}

/// Null for a widget that only lays others out.
Json Describe(const Widget& widget) {
    const SceneObject& object = widget.Object();
    const auto* label = object.Get<Label>();
    const auto* image = object.Get<Image>();
    // A disabled label or image counts as absent, so a widget with nothing else to show or to
    // touch is left out.
    if (label && !label->IsEnabled()) label = nullptr;
    if (image && !image->IsEnabled()) image = nullptr;
    if (!label && !image && !object.Get<PointerTarget>()) return nullptr;

    const Rect rect = widget.WindowRect();
    Json entry{{"path", object.Path()}, {"rect", Json::array()}, {"pressable", Service<Canvas>().IsPressable(widget)}};
    for (const float pixels : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) {
        entry["rect"].push_back(Rounded(pixels, 100));
    }
    if (label) entry["text"] = label->text;
    // Comes after the label, so that the field's own text wins where an object has both.
    if (const auto* field = object.Get<TextField>()) entry["text"] = field->text;
    // A gauge reports its fill even when full; another image does so only when it is partly
    // filled.
    if (image && (image->isGauge || image->fillAmount != 1)) entry["fill"] = Rounded(image->fillAmount, 1e6);
    return entry;
}

Json Refusal(const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

std::string Protocol::Answer(std::string_view line) {
    // A script with Windows line ends leaves a carriage return here.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Json answer{{"ok", true}};
    try {
        driver.MakeCurrent();
        Arguments arguments(line);
        const std::string_view command = arguments.Word();
        if (!RunTime(command, arguments) && !RunInput(command, arguments) && !RunQuery(command, arguments, answer)) {
            throw DriverError(fmt::format("unknown command \"{}\"", command));
        }
    } catch (const DriverError& error) {
        answer = Refusal(error);
    } catch (const HostError& error) {
        answer = Refusal(error);
    }
    // Without indentation the dump stays on one line, as line feeds within strings are escaped.
    // The handler puts U+FFFD in place of bytes that aren't UTF-8, where the default one would
    // throw, and this is outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Protocol::RunTime(std::string_view command, Arguments& arguments) {
    if (command == "wait") {
        driver.Wait(OnlyNumber<double>(arguments));
    } else if (command == "frames") {
        driver.Frames(OnlyNumber<std::int64_t>(arguments));
    } else if (command == "skip") {
        driver.Skip(OnlyNumber<double>(arguments));
    } else {
        return false;
    }
    return true;
}

bool Protocol::RunInput(std::string_view command, Arguments& arguments) {
    if (command == "down") {
        driver.Down(OnlyPoint(arguments));
    } else if (command == "move") {
        driver.Move(OnlyPoint(arguments));
    } else if (command == "up") {
        driver.Up(OnlyPoint(arguments));
    } else if (command == "tap") {
        driver.Tap(OnlyPoint(arguments));
    } else if (command == "press") {
        driver.Press(arguments.Name());
    } else if (command == "type") {
        driver.Type(arguments.Rest());
    } else if (command == "key") {
        Key(arguments.Name());
    } else if (command == "focus") {
        driver.Focus(OnlyNumber(arguments, 0, 1));
    } else if (command == "quit") {
        arguments.End();
        driver.Quit();
        // Ends the loop in `Serve` once this answer is written, and keeps it from quitting a
        // second time.
        hasQuit = true;
    } else {
        return false;
    }
    return true;
}

bool Protocol::RunQuery(std::string_view command, Arguments& arguments, Json& answer) {
    if (command == "ui") {
        arguments.End();
        answer["objects"] = Objects();
    } else if (command == "state") {
        arguments.End();
        AddState(answer);
    } else if (command == "shot") {
        driver.Shot(arguments.Name());
    } else {
        return false;
    }
    return true;
}

// A key's name may itself end in a number, as "Keypad 1" does.
void Protocol::Key(std::string_view nameAndSeconds) {
    const std::size_t space = nameAndSeconds.rfind(' ');
    // "Keypad 1" is a key as a whole and is held for no set time. "Keypad 1 0.5" is none, so it is
    // split at the last space into "Keypad 1" and half a second.
    if (space == std::string_view::npos || Driver::KeyNamed(nameAndSeconds)) return driver.Key(nameAndSeconds);
    Arguments seconds(nameAndSeconds.substr(space));
    driver.Key(Arguments(nameAndSeconds.substr(0, space)).Name(), OnlyNumber<double>(seconds));
}

Json Protocol::Objects() {
    Json objects = Json::array();
    for (const Widget* widget : Service<Canvas>().VisibleWidgets()) {
        if (Json entry = Describe(*widget); !entry.is_null()) objects.push_back(std::move(entry));
    }
    return objects;
}

void Protocol::AddState(Json& answer) {
    const VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find();
    answer["scene"] = driver.SceneName();
    // Parsed again so that the save nests as an object instead of a quoted string. It is null
    // while there is no save manager.
    answer["save"] = saves ? Json::parse(ToJson(saves->data)) : Json();
    // `Take` empties each journal, so a line is reported once, and the next `state` gives only
    // what came since.
    answer["sounds"] = driver.sounds.Take();
    answer["spoken"] = driver.spoken.Take();
    answer["log"] = driver.log.Take();
}
