/*
 * Builds scene objects from a shared recipe; templates are compared by that recipe's address, not
 * by name.
 */
#include "platform/scene/ObjectTemplate.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

ObjectTemplate::ObjectTemplate(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& ObjectTemplate::Name() const {
    // Static, because the function returns a reference.
    static const std::string none;
    return recipe ? recipe->name : none;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject& parent) const {
    if (!recipe) throw std::logic_error("an empty template can't be instantiated");
    SceneObject& object = parent.AddChild(recipe->name);
    // Building through the scene holds waking back until the builder has finished.
    Service<Scene>().Build(object, recipe->build);
    return object;
}

SceneObject& ObjectTemplate::Instantiate() const {
    return Instantiate(Service<Scene>().Root());
}
