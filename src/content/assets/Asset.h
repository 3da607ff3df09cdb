#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// A broken asset. The message names the file, the row and what is wrong.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text of a file under assets/.
std::string ReadAssetText(std::string_view file);

/// A value in an authored file that knows where it stands, so that every complaint points at its row.
class Asset {
public:
    /// A .json file; or a .tsv file as a list of rows, each with the header's columns as members. An empty cell is
    /// an absent member, and "\n" in a cell is a line break.
    static Asset Load(std::string_view file);
    static Asset Parse(std::string_view file, std::string_view text);

    bool Has(std::string_view key) const;
    Asset operator[](std::string_view key) const;
    std::vector<Asset> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, Asset>> Members() const;
    bool IsText() const;
    bool IsList() const;

    std::string Text() const;
    double Double() const;
    float Float() const { return static_cast<float>(Double()); }
    int Int() const;
    bool Bool() const;
    /// A text of exactly one character, such as an icon.
    char32_t Character() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;

    /// The value that this text names.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = Text();
        for (const auto& [name, choice] : choices) {
            if (name == text) return choice;
        }
        Fail("\"" + text + "\" is not one of the choices");
    }

    // A member that may be left out.
    std::string Text(std::string_view key, std::string fallback) const;
    double Double(std::string_view key, double fallback) const { return Has(key) ? (*this)[key].Double() : fallback; }
    float Float(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }
    int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    bool Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
    Color AsColor(std::string_view key, Color fallback) const { return Has(key) ? (*this)[key].AsColor() : fallback; }
    Vec2 AsVec2(std::string_view key, Vec2 fallback) const { return Has(key) ? (*this)[key].AsVec2() : fallback; }
    Vec3 AsVec3(std::string_view key, Vec3 fallback) const { return Has(key) ? (*this)[key].AsVec3() : fallback; }
    std::vector<Asset> Items(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    void Require(bool condition, std::string_view problem) const;

private:
    using Json = nlohmann::ordered_json;

    Asset(std::shared_ptr<const Json> value, std::string where) : value(std::move(value)), where(std::move(where)) {}
    Asset Inner(const Json& inner, std::string_view step) const;

    std::shared_ptr<const Json> value;
    std::string where;
};
