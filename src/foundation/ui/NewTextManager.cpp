/*
 * Shows the badge whose place in the list equals the given type and hides the others; `HIDE` is
 * 9999, which matches no place, so it clears them all.
 */
#include "foundation/ui/NewTextManager.h"

void NewTextManager::Start() {
    newTextList = {itemButtonNew, rankButtonNew, shopButtonNew, helpNew, editNew, worldRankNew};
    ShowNew(TYPE::HIDE);
}

void NewTextManager::ShowNew(TYPE showType) {
    for (int i = 0; i < std::ssize(newTextList); ++i) newTextList[i]->SetActive(i == static_cast<int>(showType));
}
