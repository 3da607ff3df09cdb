/*
 * Loads the system texts into a table that is searched by id or by key, and connects labels to
 * them. The constructor refuses a repeated id or key, so each key leads to exactly one row.
 * Content code passes a key, Row finds the text, and a component on the label's object keeps the
 * id or the row.
 */
#include "content/Texts.h"

#include "content/assets/Asset.h"
#include "foundation/text/SystemTextDataLabel.h"
#include "foundation/text/SystemTextLabel.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace {

constexpr std::string_view textFile = "texts/system.tsv";

}  // namespace

TextAssets::TextAssets() : TextAssets(Asset::Load(textFile)) {}

TextAssets::TextAssets(const Asset& rows) {
    for (const Asset& row : rows.Items()) {
        const int id = row["id"].Int();
        const std::string key = row["key"].Text();
        row.Require(!table.Find(id), fmt::format("the id {} is used twice", id));
        row.Require(!indexByKey.contains(key), fmt::format("the key \"{}\" is used twice", key));
        // Taken before the row is added, so the size is the index that it is about to get: 0 for
        // the first. An index stays right while the list grows, where a pointer might not.
        indexByKey[key] = table.textList.size();
        table.textList.push_back({id, ReadTexts(row)});
    }
}

const SystemText& TextAssets::Row(std::string_view key) const {
    const auto found = indexByKey.find(key);
    if (found == indexByKey.end()) throw AssetError(fmt::format("assets/{}: no row has the key \"{}\"", textFile, key));
    return table.textList[found->second];
}

int TextId(std::string_view key) {
    return Service<TextAssets>().Row(key).id;
}

SystemTextDataRow TextRow(std::string_view key) {
    return Service<TextAssets>().Row(key);
}

void Localise(Label& label, std::string_view key) {
    const SystemText& row = Service<TextAssets>().Row(key);
    // A second call for the same label changes its component's id and doesn't add a rival
    // component.
    SystemTextLabel* existing = label.Object().Get<SystemTextLabel>();
    SystemTextLabel& localised = existing ? *existing : label.Object().Add<SystemTextLabel>();
    localised.textID = row.id;
    localised.label = label;
    label.text = row.GetText();
}

SystemTextDataLabel& Localise(Label& label, SystemTextDataRow row) {
    // Adds a component on each call, unlike the version with a key, so call it once for a label.
    auto& localised = label.Object().Add<SystemTextDataLabel>();
    localised.label = label;
    localised.text = std::move(row);
    return localised;
}

std::vector<LocalizationText> ReadTexts(const Asset& pair, std::string_view prefix) {
    const auto read = [&](std::string_view code) {
        const Asset member = pair[fmt::format("{}{}", prefix, code)];
        std::string text = member.Text();
        // Catches "" in a .json file. An empty cell of a table is a missing member and has already
        // failed at the lookup.
        member.Require(!text.empty(), "shouldn't be empty");
        return text;
    };
    const std::string japanese = read("ja");
    const std::string english = read("en");
    return {{language::japanese, japanese}, {language::english, english}};
}

SystemTextDataRow ReadTextRow(const Asset& pair, std::string_view prefix) {
    return {.textList = ReadTexts(pair, prefix)};
}
