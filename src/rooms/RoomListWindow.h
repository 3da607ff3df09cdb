#pragma once

#include "platform/ui/ScrollList.h"

class ModalBaseManager;

/// What the furniture catalogue and the material windows share: a list of equal cells in a modal, which comes back
/// where it was left, and a close button that also ends any build mode.
class RoomListWindow : public Component, public ScrollListSource {
public:
    Ref<ModalBaseManager> modal;
    Ref<ScrollList> scroller;
    ObjectTemplate cellViewTemplate;
    Ref<Button> closeButton;
    float cellSizeBase = 150;
    float lastScrollPos = 0;

    /// Keeps the scroll position for the next opening.
    virtual void Close();
    /// Reloads the list, scrolled to its start.
    void UpdateData() { scroller->ReloadData(); }
    void JumpLastPos() { scroller->SetScrollPosition(lastScrollPos); }

    float GetCellViewSize(ScrollList&, int) override { return cellSizeBase; }

protected:
    /// Becomes the list's source and lists the first entries.
    virtual void Init() = 0;
    /// Shows entries that were just rebuilt, and a frame later goes back to the kept position.
    void ShowEntries();

private:
    void Start() override;
};
