#pragma once

#include "platform/scene/ObjectPool.h"
#include "stream/effects/ScoreTextUI.h"

/// A pool of floating numbers apart from the scene's shared one. Nothing makes one: `ScoreTextManager` takes its
/// numbers from the shared pool.
class ScoreTextUIPool {
public:
    explicit ScoreTextUIPool(ObjectTemplate numberTemplate) : numberTemplate(std::move(numberTemplate)) {}

    /// A returned number, or else a new instance of the template.
    ScoreTextUI& Take() { return *pool.Take(numberTemplate).Get<ScoreTextUI>(); }
    void Return(ScoreTextUI& number) { pool.Return(number.Object()); }

private:
    ObjectTemplate numberTemplate;
    ObjectPool pool;
};
