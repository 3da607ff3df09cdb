/*
 * Checks the cast, its models and the animation clips against limits that hold for the whole set,
 * then tries the readers on small inline assets. The fixture gives the tests an engine, the cast
 * and the shared rig. The last test needs none of them, as it builds a rig of its own to follow
 * one mirrored pose through the reader.
 */
#include "content/characters/CharacterAssets.h"

#include <gtest/gtest.h>

#include <set>

#include "content/characters/AnimationAssets.h"
#include "content/characters/CharacterModel.h"
#include "content/characters/ClipLibrary.h"
#include "content/characters/PartKit.h"
#include "platform/scene/Engine.h"

namespace {

struct Characters : testing::Test {
    // Declared first because members are built in order: the engine stands before the services are
    // asked for, and goes after the other members.
    Engine engine;
    const CharacterAssets& cast = Service<CharacterAssets>();
    const Rig& rig = *Service<AnimationAssets>().SharedRig();

    // The rivals alone leave out the default row, whose model has to keep the same limits.
    std::vector<StreamerDataRowPtr> Everyone() const {
        std::vector<StreamerDataRowPtr> rows = cast.rivals;
        rows.insert(rows.begin(), cast.defaultRow);
        return rows;
    }
};

}  // namespace

TEST_F(Characters, FiftyRivalsGrowDearerTowardTheTopAndNoTwoShareALookOrAName) {
    ASSERT_EQ(cast.rivals.size(), 50u);
    std::map<int, float> rateByRank;
    std::set<std::string> names;
    for (const StreamerDataRowPtr& row : cast.rivals) {
        rateByRank[row->streamerRank] = row->collaborationDPSRate;
        // Three names go in for each rival, so 50 rivals give 150 only if none repeats. The set
        // drops repeats, even between a model's name and a shown name or between the two
        // languages.
        names.insert({row->streamerModel.Name(), row->streamerName[0].text, row->streamerName[1].text});
        EXPECT_FALSE(row->battleStart->isLoop) << "the avatar would never answer a battle tap";
    }
    EXPECT_EQ(names.size(), 150u);
    // Rank 1 is the top and must have the highest rate. `at` throws for a rank that nobody holds,
    // so the 50 rivals must also fill the ranks 1 to 50 one by one.
    for (int rank = 1; rank < 50; ++rank) EXPECT_GT(rateByRank.at(rank), rateByRank.at(rank + 1));
}

TEST_F(Characters, EveryModelKeepsToItsTrianglesAndHangsOnItsBones) {
    for (const StreamerDataRowPtr& row : Everyone()) {
        std::size_t triangles = 0;
        // The parts are posed as at the first moment of the idle clip, and their triangles add up
        // to one sum for the model.
        for (const ModelPart& part : cast.ModelOf(*row).Posed(*row->baseIdle->clip, 0)) {
            const MeshData& mesh = part.mesh->Data();
            triangles += mesh.TriangleCount();
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                // Besides stray vertices this catches a NaN in the position or the normal, since
                // no comparison with NaN holds.
                ASSERT_LT(glm::length(mesh.vertices[i].position + mesh.vertices[i].normal), 4)
                    << row->streamerModel.Name();
                // Bone 0 marks a vertex whose shape was not hung on a bone.
                ASSERT_NE(mesh.skin[i].bones[0], 0) << row->streamerModel.Name() << " has a shape without \"on\"";
            }
        }
        EXPECT_LT(triangles, 4000u) << row->streamerModel.Name();
    }
}

TEST_F(Characters, NoClipPutsAHandInsideTheBodyAndEveryLoopCloses) {
    // Dividing by the radii turns the ellipsoid into a unit sphere. With a radius of 0.37, a point
    // 0.2 to the side gives 0.54 and is inside, and one 0.4 to the side gives 1.08 and is outside.
    const auto isInside = [](Vec3 point, Vec3 centre, Vec3 radii) { return glm::length((point - centre) / radii) < 1; };
    for (const auto& [name, clip] : Service<AnimationAssets>().Clips()) {
        for (float time = 0; time < clip->length; time += 0.02f) {
            const std::vector<Mat4> bones = rig.Pose(*clip, time);
            // The hand is a fixed point carried by the forearm's bone, and its x changes sign from
            // one arm to the other.
            for (const auto& [arm, x] : {std::pair{"foreArmL", 0.14f}, {"foreArmR", -0.14f}}) {
                const Vec4 hand = bones[rig.IndexOf(arm)] * Vec4(x, 0.49f, 0, 1);
                // The inverse takes the hand back into the space where the ellipsoid is given, so
                // the fixed centres and radii below follow the head and the chest through the
                // pose.
                const auto seenFrom = [&](const char* bone) { return glm::inverse(bones[rig.IndexOf(bone)]) * hand; };
                ASSERT_FALSE(isInside(seenFrom("head"), {0, 1.2f, 0}, {0.37f, 0.33f, 0.33f})) << name << " " << time;
                ASSERT_FALSE(isInside(seenFrom("chest"), {0, 0.64f, 0}, {0.19f, 0.3f, 0.16f})) << name << " " << time;
            }
        }
        // Without a loop start there is no pose for the clip's end to meet.
        if (!clip->loopFrom) continue;
        for (const BoneTrack& track : clip->tracks) {
            // The distance takes the three axes together: turns that differ by 2, 2 and 1 are 3
            // apart and already fail. A larger gap would show as a jump whenever the loop starts
            // again.
            EXPECT_LT(glm::distance(track.turn.At(*clip->loopFrom), track.turn.At(clip->length)), 3)
                << name << " " << track.bone;
        }
    }
}

TEST_F(Characters, BrokenPartsAndClipsNameTheirFault) {
    // Picks the reader by the keys of the text: bones make a rig, clips are read against the
    // shared rig, and the rest counts as parts. A text that is accepted gives an empty complaint,
    // which holds none of the expected words and so fails the check.
    const auto complaint = [this](std::string_view text) -> std::string {
        try {
            const Asset asset = Asset::Parse("x.json", text);
            if (asset.Has("bones")) {
                Rig{asset};
            } else if (asset.Has("clips")) {
                ReadClips(asset, rig);
            } else {
                PartKit(rig).Read(asset);
            }
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    };
    // Two keys that share the time 1 already break the order, and a lathe with a single point is
    // too short.
    for (const auto& [text, words] : {
             std::pair{R"({"hat": ["hat"]})", "no part \"hat\""},
             {R"({"hat": [{"ball": [1, 1, 1], "paint": "mauve+"}]})", "not a colour"},
             {R"({"hat": [{"ball": [1, 1, 1], "on": "nose"}]})", "no bone \"nose\""},
             {R"({"hat": [{"lathe": ["hair", [1, 1]]}]})", "two points"},
             {R"({"poses": {}, "clips": {"nod": {"keys": [{"time": 1}, {"time": 1}]}}})", "order of time"},
             {R"({"bones": {}, "skins": {}})", "bones: a rig needs a bone"},
         }) {
        EXPECT_NE(complaint(text).find(words), std::string::npos) << complaint(text);
    }
}

TEST(Clips, AFlipPutsEachSideOnItsTwinAndLeavesABoneWithoutOneInPlace) {
    // The pair `arm` yields the bones `armL` and `armR`, while `bowR` is a single bone without a
    // twin, although its name ends like one.
    const Rig rig(Asset::Parse("rig.json", R"({"skins": {}, "bones": {
        "hips": {"at": [0, 1, 0]},
        "arm": {"pair": true, "parent": "hips", "at": [0.2, 1.4, 0]},
        "bowR": {"parent": "hips", "at": [0.1, 1.6, 0]}}})"));
    const auto clips = ReadClips(Asset::Parse("clips.json", R"({
        "poses": {"wave": {"armL": [0, 0, 40], "bowR": [0, 10, 0]}},
        "clips": {"back": {"keys": [{"time": 0, "pose": "wave", "flip": true}, {"time": 1, "pose": "wave"}]}}})"),
                                 rig);
    // The key at time 0 is flipped and the one at time 1 is not, so the turns are read at 0.
    const AnimationClip& clip = *clips.at("back");
    const auto turnAtStart = [&](std::string_view bone) { return clip.tracks[rig.IndexOf(bone)].turn.At(0); };
    // The left arm takes the turn of the right one, which the pose doesn't mention and which is
    // therefore 0.
    EXPECT_EQ(turnAtStart("armL"), Vec3(0));
    // The 40 of the left arm arrives here with its sign changed.
    EXPECT_EQ(turnAtStart("armR"), Vec3(0, 0, -40));
    // With no twin to trade with, the bone keeps its own turn, mirrored from 10 to -10.
    EXPECT_EQ(turnAtStart("bowR"), Vec3(0, -10, 0));
}
