#pragma once

#include <vector>

#include "foundation/scenes/SceneSingleton.h"

/// The NEW badges on the menu. At most one shows, pointing at what the tutorial has just opened.
class NewTextManager : public SceneSingleton<NewTextManager> {
public:
    enum class TYPE { ITEM, RANK, SHOP, HELP, EDIT, WRANK, HIDE = 9999 };

    Ref<SceneObject> itemButtonNew;
    Ref<SceneObject> rankButtonNew;
    Ref<SceneObject> shopButtonNew;
    Ref<SceneObject> helpNew;
    Ref<SceneObject> editNew;
    Ref<SceneObject> worldRankNew;
    /// The six, in the order of `TYPE`.
    std::vector<Ref<SceneObject>> newTextList;

    void ShowNew(TYPE showType);

private:
    void Start() override;
};
