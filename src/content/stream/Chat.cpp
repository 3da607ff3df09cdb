/*
 * Builds the chat feed that stands above the menu: a scaled-down list of comment rows with a count
 * label under it. AddChat makes the area, puts a MessageDataManager on it and gives that
 * controller the list, the row template and the comment data. BuildCell fills in the view fields
 * of a row, while FitToRows and SlideOnComment attach to the list and react to the row heights and
 * to the game's level event. At the end the controller and the count label are handed to scene.gm,
 * so the scene's HUD and game manager must exist beforehand.
 */
#include "content/Texts.h"
#include "content/stream/StreamAreas.h"
#include "content/stream/StreamAssets.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/tween/Tween.h"
#include "stream/GameManager.h"
#include "stream/chat/MessageDataManager.h"
#include "stream/chat/MessageDataView.h"

using namespace kit;

namespace {

/// The rows have their full heights, 100 and 200, and the feed is shown at this scale.
constexpr float feedScale = 0.42f;
// Widths and gaps of the rows are in the list's own units, before feedScale: 1000 comes out as 420
// on the HUD.
constexpr float feedWidth = 1000;
constexpr float rowGap = 12;
constexpr float lineHeight = 100;
// The count label is a sibling of the list, not a child, so this height isn't scaled.
constexpr float countHeight = 36;

/// Viewers have no names, so each comment gets a face, always the same one.
void AddFace(SceneObject& line, const Label& comment) {
    static constexpr std::u32string_view faces = U"🐱🐶🐰🐼🦊🐸🐧🐻🐹🐯🐨🐷🐵🐥🦄🐙";
    std::vector<TexturePtr> sprites;
    for (const char32_t face : faces) sprites.push_back(GlyphTexture(face));
    Image& face = Picture(line, "face", {Left(20, 72), Centre(72)});
    face.EveryFrame(Phase::LateUpdate, [&face, &comment, sprites] {
        // The text is hashed again each frame, so the face follows when the row gets another
        // comment. Equal texts share a face, and std::hash promises the same value only within one
        // run of the program.
        face.sprite = sprites[std::hash<std::string>{}(comment.text) % sprites.size()];
    });
}

void BuildCell(MessageDataView& view, SceneObject& body) {
    constexpr float radius = lineHeight / 2;
    Edge(Panel(body, "bubble", {}, theme::panel.WithAlpha(0.82f), radius), Color::White().WithAlpha(0.14f), 4);

    view.hcRoot = Group(body, "hcRoot");
    view.hcBG = Panel(*view.hcRoot, "hcBG", {}, Color::White(), radius);
    view.hcBG->Object().Add<Gradient>(Color::White(), Color::Hex(0xB9A4E8), -90.f);
    Edge(*view.hcBG, Color::White().WithAlpha(0.65f), 5);
    // The strip is 88 high and its radius is 44, half of that, so its ends stay fully round like
    // those of the bubble.
    Panel(*view.hcRoot, "strip", {Stretch(8), Bottom(8, lineHeight - 12)}, theme::night.WithAlpha(0.5f), radius - 6);
    view.hcLabel = Text(*view.hcRoot, "hcLabel", {Stretch(26, 40), Top(6, lineHeight)},
                        {.size = 76, .color = theme::money, .outlined = true, .icon = "💰"});
    view.hcBaseColor = Color::Hex(0x22B8E6);
    view.hcBossColor = Color::Hex(0xFF4F93);

    SceneObject& line = Group(body, "line", {Stretch(), Bottom(0, lineHeight)});
    view.commentLabel = Text(line, "commentLabel", {Stretch(110, 150), Stretch(4)}, {.size = 54});
    // A row has a fixed height, so a long comment must stay on one line.
    view.commentLabel->wraps = false;
    const TextStyle quiet{.size = 40, .color = theme::quietText, .align = Align::End, .bold = false};
    view.timeLabel = Text(line, "timeLabel", {Right(34, 116), Stretch(4)}, quiet);
    view.nameLabel = Text(*view.hcRoot, "nameLabel", {Right(34, 400), Top(6, lineHeight)}, quiet);
    AddFace(line, *view.commentLabel);
}

/// The feed is exactly as high as its rows, so it grows upward from the menu and hides no more than it must.
void FitToRows(MessageDataManager& chat) {
    ScrollList& list = *chat.scroller;
    const auto height = [&chat, &list] {
        float sum = 0;
        // A gap is counted after the last row too: rows of 100 and 200 give 100 + 12 + 200 + 12 =
        // 324. With no rows the height is 0.
        for (int i = 0; i < chat.GetNumberOfCells(list); ++i) sum += chat.GetCellViewSize(list, i) + rowGap;
        return sum;
    };
    chat.Watch(height, [&list](float rows) {
        list.Object().Get<Widget>()->box.y = Bottom(countHeight, rows);
        list.SetScrollPosition(0);
    });
}

void SlideOnComment(ScrollList& list, GameManager& gm) {
    list.Subscribe(gm.levelData.onComplate, [&list](const LevelData&) {
        constexpr float slide = 22;
        list.KillTweens();
        // MoveBy is relative, so the old tween has to go and the offset has to be reset first.
        // From -22 the move of 22 ends at 0; a tween still running would add its remainder and
        // leave the list too high.
        list.Object().localPosition.y = -slide;
        list.Play(Tween::MoveBy(list.Object(), {0, slide, 0}, 0.25).Eased(Ease::OutBack));
    });
}

/// The controller writes the count only once there is a comment; until then the label invites one.
Label& AddCount(SceneObject& area) {
    Label& count = Text(area, "commentTotalLabel", {Left(8, 340), Bottom(0, countHeight)},
                        {.size = 22, .color = Color::Hex(0xE4DEFF), .outlined = true, .icon = "comment-text"});
    count.EveryFrame(Phase::LateUpdate, [&count, invitation = TextRow("stream.noComments")] {
        if (VQJSaveDataMaanger::Instance()->data.playerData.currentStage < 1) count.text = invitation.GetText();
    });
    return count;
}

}  // namespace

void AddChat(StreamScene& scene) {
    SceneObject& area = Group(Group(*scene.streamHud, "messageManager"), "MessageDataManager",
                              {Stretch(theme::gap), Stretch(0, hud::menuTop + 12)});
    // The area covers the stream down to the menu, so it must leave the input to what lies beneath
    // it.
    area.Add<CanvasGroup>().SetTakesInput(false);

    ScrollList& list = List(area, "scroller", {Left(0, feedWidth), Bottom(countHeight, lineHeight)}, rowGap);
    // Scaling works about the pivot, so changing it would shift the shrunken feed within the area.
    list.Object().Get<Widget>()->pivot = {0, 1};
    list.Object().localScale = Vec3(feedScale);

    auto& chat = area.Add<MessageDataManager>();
    chat.scroller = list;
    chat.cellViewTemplate = CellTemplate<MessageDataView>(BuildCell);
    chat.messageDataJa = Service<StreamAssets>().commentsJa;
    chat.messageDataEn = Service<StreamAssets>().commentsEn;
    // FitToRows dereferences chat.scroller straight away, so the scroller has to be assigned
    // before this call. The height given to the list above is just a starting value.
    FitToRows(chat);
    SlideOnComment(list, scene.gm);

    scene.gm.messageManager = chat;
    scene.gm.commentTotalLabel = AddCount(area);
}
