#pragma once

#include <vector>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/ui/NoticeZoom.h"
#include "stream/skills/SkilDataRow.h"

class Button;
class Image;
class Label;

/// Announces a new skill. Closing the notice asks for that skill's tutorial, which in turn reveals its button.
class NoticeSkilManager : public SceneSingleton<NoticeSkilManager> {
public:
    Ref<CanvasGroup> noticeCG;
    Ref<SceneObject> windowRoot;
    Ref<Button> closeButton;
    Ref<Image> icon;
    Ref<Label> nameLabel;
    Ref<Label> infoText;
    std::vector<SkilDataRowPtr> skilDataList;
    /// The skill on show.
    SkilDataRowPtr currentData;

    void Show(int skilID);
    void Close();
    /// The tutorial that follows a skill's notice; none for an unknown skill.
    static std::optional<int> TutorialOf(int skilID);

private:
    void Start() override;

    NoticeZoom zoom;
};
