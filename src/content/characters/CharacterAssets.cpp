/*
 * Turns the table of streamers into rows for the avatar code, with a character model behind each.
 * The constructor loads the part kit, faces, looks and table, then makes a streamer's model before
 * its row, because the row's model builder and icon both hold that model. Rank 0 becomes the
 * default row and the others become rivals, while the models are also kept by id for ModelOf. The
 * shared rig and the motions come from AnimationAssets.
 */
#include "content/characters/CharacterAssets.h"

#include <set>

#include "content/Texts.h"
#include "content/characters/AnimationAssets.h"
#include "content/characters/CharacterModel.h"
#include "content/characters/PartKit.h"
#include "platform/services/Services.h"

namespace {

constexpr int iconSize = 224;

PartKit ReadKit(const Rig& rig) {
    PartKit kit(rig);
    for (const char* file : {"trinkets", "hair", "clothes", "outfits", "headwear", "extras"}) {
        kit.Read(Asset::Load(fmt::format("characters/parts/{}.json", file)));
    }
    return kit;
}

StreamerDataRowPtr ReadStreamer(const Asset& asset, const std::shared_ptr<const CharacterModel>& model) {
    auto row = std::make_shared<StreamerDataRow>();
    row->streamerID = asset["id"].Int();
    row->streamerRank = asset["rank"].Int();
    row->streamerName = ReadTexts(asset);
    for (const char* line : {"line1_", "line2_", "line3_"})
        row->battleMessageIDList.push_back(ReadTextRow(asset, line));
    row->author = asset["author"].Text();
    row->collaborationDPSRate = asset["rate"].Float();
    row->playVoice = true;
    row->isDefaultData = row->initSkinRelease = row->streamerRank == 0;
    Service<AnimationAssets>().GiveMotions(*row, asset["motion"], asset.Text("voice", ""));
    // This function and the icon's below share ownership of the model, so a row can build or
    // picture its character without going through the map of models.
    row->streamerModel = {asset["look"].Text(), [model](SceneObject& root) { model->Build(root); }};
    // A quarter of the way through, an idle is between its two leans.
    row->streamerIcon = ModelPicture(iconSize, iconSize, CharacterModel::portrait, [model, clip = row->baseIdle->clip] {
        return model->Posed(*clip, clip->length / 4);
    });
    return row;
}

}  // namespace

CharacterAssets::CharacterAssets() {
    const std::shared_ptr<const Rig>& rig = Service<AnimationAssets>().SharedRig();
    const PartKit kit = ReadKit(*rig);
    const Asset faces = Asset::Load("characters/faces.json");
    const Asset looks = Asset::Load("characters/looks.json");
    const Asset table = Asset::Load("characters/streamers.tsv");

    const std::vector<Asset> rows = table.Items();
    std::set<int> ranks;
    for (const Asset& asset : rows) {
        asset.Require(looks.Has(asset["look"].Text()), "there is no such look");
        const auto model = std::make_shared<CharacterModel>(rig, kit, faces, looks[asset["look"].Text()]);
        const StreamerDataRowPtr row = ReadStreamer(asset, model);
        asset.Require(row->streamerID >= 0 && models.emplace(row->streamerID, model).second,
                      "the id is negative or taken");
        // With n rows, n different ranks below n must be exactly 0 to n - 1. Of three rows ranked
        // 0, 1 and 3, the last fails because 3 is not below 3.
        asset.Require(
            row->streamerRank >= 0 && row->streamerRank < std::ssize(rows) && ranks.insert(row->streamerRank).second,
            "the ranks must run from 0 without a gap or a repeat");
        (row->isDefaultData ? defaultRow : rivals.emplace_back()) = row;
    }
    // Once the ranks have passed the check above, this can fail only for a table without rows.
    table.Require(defaultRow != nullptr, "the default look, of rank 0, is missing");
}
