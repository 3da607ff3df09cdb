#pragma once

#include <vector>

#include "foundation/scenes/SceneSingleton.h"

/// Helpers for lists.
class List : public SceneSingleton<List> {
public:
    /// Appends the element, first pushing the oldest one out if the list has reached the limit.
    template <class T>
    static std::vector<T>& ExtrudedAdd(std::vector<T>& list, T element, int limit) {
        if (!list.empty() && std::ssize(list) >= limit) list.erase(list.begin());
        list.push_back(std::move(element));
        return list;
    }
};
