#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

/// The recipe of an object that is made while the game runs: a model, a list cell, an effect. Copies are cheap and
/// compare equal; a default one is empty.
class ObjectTemplate {
public:
    using Builder = std::function<void(SceneObject&)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;
    const std::string& Name() const;

    /// The new object wakes at once, if it is active, and starts after the current step of the frame.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// At the scene's top level.
    SceneObject& Instantiate() const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Recipe> recipe;
};
