#pragma once

#include <deque>
#include <vector>

#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

class ScrollList;

/// The component on the root of a list cell.
class CellView : public Component {
public:
    /// The list is showing an entry in this cell; it may still be in a hidden window.
    bool IsActiveCell() const { return isActiveCell; }

private:
    friend class ScrollList;

    ObjectTemplate source;
    bool isActiveCell = false;
};

/// What a list asks of the component that holds its entries.
class ScrollListSource {
public:
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    virtual float GetCellViewSize(ScrollList& list, int index) = 0;
    /// A cell from `ScrollList::TakeCell`, filled with that entry.
    virtual CellView& GetCellView(ScrollList& list, int index) = 0;

protected:
    ~ScrollListSource() = default;
};

/// A vertical list that keeps cells only for the entries in view, and reuses them as it is dragged, flung or wheeled.
/// It works while hidden too.
class ScrollList : public PointerTarget {
public:
    /// Between cells.
    float spacing = 0;
    /// Holds the cells and nothing else; it fills the list.
    Ref<SceneObject> content;
    /// Optional: stretched to show the part of the list that is in view.
    Ref<Widget> thumb;

    template <class T>
    void SetSource(T& component) {
        sourceOwner = component;
        source = &component;
    }

    /// Asks the source again for everything, then scrolls to that share of the way: 0 the start, 1 the end.
    void ReloadData(float scrollPositionFactor = 0);
    /// Brings the entry to the top edge, or as near as the list's length allows.
    void JumpToIndex(int index);
    /// In units from the start.
    float ScrollPosition() const { return position; }
    void SetScrollPosition(float value);

    /// For the source: a spare or new cell of the template, named "Cell " and the index.
    template <class T>
    T& TakeCell(const ObjectTemplate& cellTemplate, int index) {
        return dynamic_cast<T&>(TakeAnyCell(cellTemplate, index));
    }
    /// The cells in view, from the top.
    const std::deque<Ref<CellView>>& ActiveCells() const { return cells; }

private:
    void Start() override;

    CellView& TakeAnyCell(const ObjectTemplate& cellTemplate, int index);
    int Count() const { return static_cast<int>(tops.size()) - 1; }
    float ViewHeight() const { return Object().Get<Widget>()->Size().y; }
    float Length() const { return std::max(tops.back() - spacing, 0.f); }
    void ScrollTo(float value);
    void ShowEntries(int first, int end);
    CellView& MakeCell(int index);
    void Recycle(CellView& cell);
    void Coast();

    Ref<Component> sourceOwner;
    ScrollListSource* source = nullptr;
    /// Where each entry begins, and where one more would.
    std::vector<float> tops{0};
    std::deque<Ref<CellView>> cells;
    std::vector<Ref<CellView>> spares;
    int firstIndex = 0;
    float position = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool isDragging = false;
};
