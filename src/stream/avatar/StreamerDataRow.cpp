/*
 * Copies a streamer row deeply enough that its animation rows can be changed apart from the
 * original's.
 */
#include "stream/avatar/StreamerDataRow.h"

StreamerDataRowPtr StreamerDataRow::Clone() const {
    // This copy still shares the animation rows; the loop replaces those that are present.
    auto copy = std::make_shared<StreamerDataRow>(*this);
    for (AnimationDataRowPtr* row : {&copy->battleStart, &copy->battleAction, &copy->battleWin, &copy->battleLose,
                                     &copy->baseIdle, &copy->baseAction}) {
        if (*row) *row = (*row)->Clone();
    }
    return copy;
}
