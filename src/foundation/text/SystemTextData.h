#pragma once

#include <string_view>

#include "foundation/text/SystemTextDataRow.h"

/// An entry of a text table.
using SystemText = SystemTextDataRow;

/// A table of texts by id.
struct SystemTextData {
    /// In the source's order.
    std::vector<SystemText> textList;
    /// The source: a header line, then an id, the Japanese and the English text to a line, parted by tabs.
    std::string loadTextData;

    /// Rebuilds `textList` from `loadTextData`; the name is ignored. Throws `std::invalid_argument` at a line that
    /// lacks a field or an id, keeping the entries before it.
    void LoadItemCSV(std::string_view csvFileName = {});
    /// The first entry of that id, or none.
    const SystemText* Find(int id) const;
};
