/*
 * Reads authored files into one JSON tree and hands out views into it. A .tsv file becomes a list
 * of objects whose values are all texts, which is why the readers of numbers and flags accept
 * texts too. Each step inward shares the tree and adds to the path in `where`, and Fail puts that
 * path before its complaint.
 */
#include "content/assets/Asset.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/BuildSettings.h"
#include "platform/text/Utf8.h"

namespace {

// Gives one piece more than there are separators, so even an empty text has a first piece and
// ParseTable can take the header unasked. Carriage returns are dropped, which makes both kinds of
// line end work.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else if (c != '\r') {
            pieces.back() += c;
        }
    }
    return pieces;
}

nlohmann::ordered_json ParseTable(std::string_view file, std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    const std::vector<std::string> columns = Split(lines.front(), '\t');
    auto rows = nlohmann::ordered_json::array();
    for (std::size_t line = 1; line < lines.size(); ++line) {
        // Blank lines, such as the one after a final line break, aren't counted, so the row
        // numbers in messages are those of the filled rows, as in Items.
        if (lines[line].empty()) continue;
        std::vector<std::string> cells = Split(lines[line], '\t');
        // A short row is fine, as its last members are just absent. A long one would read past the
        // columns.
        if (cells.size() > columns.size()) {
            throw AssetError(fmt::format("assets/{}, row {}: more cells than columns", file, rows.size() + 1));
        }
        auto& row = rows.emplace_back(nlohmann::ordered_json::object());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Erasing the backslash moves the n to `at`, where the line break overwrites it, so
            // the four characters a\nb become three.
            for (std::size_t at = 0; (at = cells[i].find("\\n", at)) != std::string::npos;)
                cells[i].erase(at, 1)[at] = '\n';
            if (!cells[i].empty()) row[columns[i]] = std::move(cells[i]);
        }
    }
    return rows;
}

}  // namespace

std::string ReadAssetText(std::string_view file) {
    // Binary mode keeps the bytes as they are on every platform.
    const std::ifstream stream(fmt::format("{}/{}", BuildSettings::assetFolder, file), std::ios::binary);
    if (!stream) throw AssetError(fmt::format("assets/{}: can't be read", file));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Asset Asset::Load(std::string_view file) {
    return Parse(file, ReadAssetText(file));
}

Asset Asset::Parse(std::string_view file, std::string_view text) {
    try {
        Json root = file.ends_with(".tsv") ? ParseTable(file, text) : Json::parse(text);
        return {std::make_shared<const Json>(std::move(root)), fmt::format("assets/{}", file)};
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("assets/{}: {}", file, error.what()));
    }
}

bool Asset::Has(std::string_view key) const {
    // Also false for a value that isn't an object, so the readers with a fallback then return the
    // fallback.
    return value->contains(std::string(key));
}

Asset Asset::operator[](std::string_view key) const {
    const auto member = value->find(std::string(key));
    if (member == value->end()) Fail(fmt::format("\"{}\" is missing", key));
    return Inner(*member, key);
}

std::vector<Asset> Asset::Items() const {
    Require(IsList(), "should be a list");
    std::vector<Asset> items;
    for (const Json& item : *value) items.push_back(Inner(item, fmt::format("row {}", items.size() + 1)));
    return items;
}

std::vector<Asset> Asset::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Asset>();
}

std::vector<std::pair<std::string, Asset>> Asset::Members() const {
    Require(value->is_object(), "should be an object");
    std::vector<std::pair<std::string, Asset>> members;
    for (const auto& [key, member] : value->items()) members.emplace_back(key, Inner(member, key));
    return members;
}

bool Asset::IsText() const {
    return value->is_string();
}

bool Asset::IsList() const {
    return value->is_array();
}

std::string Asset::Text() const {
    Require(IsText(), "should be a text");
    return value->get<std::string>();
}

std::string Asset::Text(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].Text() : std::move(fallback);
}

double Asset::Double() const {
    if (value->is_number()) return value->get<double>();
    const std::string text = IsText() ? Text() : "";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12" passes, while "12px" and " 12" fail. The check for a
    // finite number is needed because from_chars also reads "inf" and "nan".
    Require(error == std::errc() && end == text.data() + text.size() && std::isfinite(number), "should be a number");
    return number;
}

int Asset::Int() const {
    const double number = Double();
    // 2.0 passes as 2, and 2.5 fails. The range is checked before the cast, which is undefined for
    // a double that doesn't fit an int.
    Require(number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max(),
            "should be a whole number");
    return static_cast<int>(number);
}

bool Asset::Bool() const {
    return value->is_boolean() ? value->get<bool>() : OneOf<bool>({{"true", true}, {"false", false}});
}

char32_t Asset::Character() const {
    // Counts after decoding, as one icon may take several bytes.
    const std::u32string text = utf8::Decode(Text());
    Require(text.size() == 1, "should be one character");
    return text.front();
}

Color Asset::AsColor() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so that `text[0]` and the digits are there to read. Comparing
    // with `end` refuses anything after the last hexadecimal digit.
    Require((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
            "should be a colour such as #FF5FA2");
    // With nine characters the lowest byte is the alpha: #FF5FA280 gives the colour FF5FA2 and 128
    // / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

Vec2 Asset::AsVec2() const {
    const std::vector<Asset> items = Items();
    Require(items.size() == 2, "should be two numbers");
    return {items[0].Float(), items[1].Float()};
}

Vec3 Asset::AsVec3() const {
    const std::vector<Asset> items = Items();
    Require(items.size() == 3, "should be three numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

void Asset::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", where, problem));
}

void Asset::Require(bool condition, std::string_view problem) const {
    if (!condition) Fail(problem);
}

Asset Asset::Inner(const Json& inner, std::string_view step) const {
    // The pointer aims at the inner value but shares ownership of the whole tree, so a view may
    // outlive the Asset it came from. The path grows to, for example, "assets/texts/system.tsv,
    // row 3, id".
    return {std::shared_ptr<const Json>(value, &inner), fmt::format("{}, {}", where, step)};
}
