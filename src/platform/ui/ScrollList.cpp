/*
 * Scrolls through a long list while keeping cells only for the entries in view. ReloadData() asks
 * the source for the sizes and stores running offsets in `tops`, and ScrollTo() limits the
 * position, finds the visible range by binary search and has ShowEntries() add or recycle cells at
 * the ends. Drags, the wheel, flings and window changes all go through ScrollTo(). Recycled cells
 * wait in `spares` until TakeAnyCell() hands them out again.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <utility>

#include "platform/services/Screen.h"

namespace {

constexpr float unitsPerNotch = 110;
/// The share of a fling's speed that is left after a second.
constexpr float friction = 0.06f;
constexpr float restingSpeed = 12;
constexpr float shortestThumb = 0.08f;

}  // namespace

void ScrollList::Start() {
    takesDrags = true;
    Subscribe(pointerDown, [this](const PointerEvent&) { velocity = 0; });
    Subscribe(dragged, [this](const PointerEvent& event) {
        isDragging = true;
        draggedThisFrame += event.delta.y;
        // Not SetScrollPosition(), which would clear the speed that Coast() is measuring.
        ScrollTo(position + event.delta.y);
    });
    Subscribe(dragEnded, [this] { isDragging = false; });
    Subscribe(scrolled, [this](float notches) { SetScrollPosition(position - notches * unitsPerNotch); });
    EveryFrame([this] { Coast(); });
    Watch([&screen = Service<Screen>()] { return screen.Size(); }, [this](Vec2) { ScrollTo(position); });
}

void ScrollList::ReloadData(float scrollPositionFactor) {
    // Recycles the shown cells first, so that none keeps an offset or content from before the
    // reload.
    ShowEntries(0, 0);
    tops.assign(1, 0);
    const int count = sourceOwner ? source->GetNumberOfCells(*this) : 0;
    // Sizes 100 and 50 with spacing 10 give 0, 110, 170: one more offset than there are entries.
    for (int i = 0; i < count; ++i) tops.push_back(tops.back() + source->GetCellViewSize(*this, i) + spacing);
    SetScrollPosition(scrollPositionFactor * (Length() - ViewHeight()));
}

void ScrollList::JumpToIndex(int index) {
    SetScrollPosition(tops[std::clamp(index, 0, Count())]);
}

void ScrollList::SetScrollPosition(float value) {
    velocity = 0;
    ScrollTo(value);
}

CellView& ScrollList::TakeAnyCell(const ObjectTemplate& cellTemplate, int index) {
    Ref<CellView> cell;
    // A spare fits only if it came from the same template.
    const auto spare = std::ranges::find(spares, cellTemplate, [](const Ref<CellView>& s) { return s->source; });
    if (spare != spares.end()) {
        cell = *spare;
        spares.erase(spare);
    } else {
        cell = cellTemplate.Instantiate(*content).Get<CellView>();
        cell->source = cellTemplate;
    }
    cell->Object().name = "Cell " + std::to_string(index);
    return *cell;
}

void ScrollList::ScrollTo(float value) {
    const float height = ViewHeight();
    const float travel = std::max(Length() - height, 0.f);
    position = std::clamp(value, 0.f, travel);
    content->localPosition.y = position;

    // Adding the spacing skips an entry of which only the gap below remains. With tops 0, 110,
    // 220, 330, spacing 10, height 150 and position 105, entries 1 and 2 are shown.
    const auto first = std::upper_bound(tops.begin() + 1, tops.end(), position + spacing) - (tops.begin() + 1);
    const auto end = std::lower_bound(tops.begin(), tops.end() - 1, position + height) - tops.begin();
    ShowEntries(static_cast<int>(first), static_cast<int>(sourceOwner ? std::max(first, end) : first));

    if (!thumb) return;
    thumb->Object().SetActive(travel > 0);
    if (travel <= 0) return;
    const float share = std::max(height / Length(), shortestThumb);
    // At full travel the thumb ends at exactly 1, even when its share was raised to the minimum.
    const float top = position / travel * (1 - share);
    thumb->box.y = {top, 0, top + share, 0};
}

void ScrollList::ShowEntries(int first, int end) {
    const auto shownEnd = [this] { return firstIndex + static_cast<int>(cells.size()); };
    if (first == firstIndex && end == shownEnd()) return;

    // `cells` is an unbroken run from `firstIndex`. Trimming comes before adding, so cells that
    // leave can serve the entries that arrive.
    for (; !cells.empty() && firstIndex < first; ++firstIndex, cells.pop_front()) Recycle(*cells.front());
    for (; !cells.empty() && shownEnd() > end; cells.pop_back()) Recycle(*cells.back());
    // After a jump from entries 0-4 to 10-14 nothing overlaps; without this, the loops below would
    // also build 5-9.
    if (cells.empty()) firstIndex = first;
    while (firstIndex > first) cells.emplace_front(MakeCell(--firstIndex));
    while (shownEnd() < end) cells.emplace_back(MakeCell(shownEnd()));
    for (const Ref<CellView>& cell : cells) cell->Object().SetParent(*content, false);
}

CellView& ScrollList::MakeCell(int index) {
    CellView& cell = source->GetCellView(*this, index);
    cell.isActiveCell = true;
    cell.Object().Get<Widget>()->box.y = anchors::Top(tops[index], tops[index + 1] - tops[index] - spacing);
    cell.Object().SetActive(true);
    return cell;
}

void ScrollList::Recycle(CellView& cell) {
    cell.isActiveCell = false;
    cell.Object().SetActive(false);
    spares.emplace_back(cell);
}

void ScrollList::Coast() {
    const auto seconds = static_cast<float>(Loop().UnscaledDeltaTime());
    // Taken before the early return, so that a frame of no length still empties the sum.
    const float moved = std::exchange(draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (isDragging) {
        // Smooths uneven frames: from rest, a steady 1000 units a second reads as 400, then 640.
        // Holding still lets it sink again.
        velocity = glm::mix(velocity, moved / seconds, 0.4f);
    } else if (std::abs(velocity) > restingSpeed) {
        const float before = position;
        ScrollTo(position + velocity * seconds);
        // Reaching either end stops the fling.
        velocity = position == before ? 0 : velocity * std::pow(friction, seconds);
    }
}
