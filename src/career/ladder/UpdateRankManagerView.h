#pragma once

/// Asks the ladder, if it is open, to list its entries afresh.
struct UpdateRankManagerView {
    bool isUpdate = true;
};
