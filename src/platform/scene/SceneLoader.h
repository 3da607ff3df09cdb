#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SceneObject;

/// How a scene is made, registered under its name.
struct SceneDefinition {
    /// Adds the scene's objects under the root.
    std::function<void(SceneObject& root)> build;
    /// Slow work that can be done ahead, one step a frame while the old scene still shows.
    std::vector<std::function<void()>> preparations;
};

/// A scene on its way in.
struct SceneLoad {
    /// Where the progress stops until the scene may activate.
    static constexpr float readyProgress = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Knows the scenes by name and changes between them, always at the end of a frame.
class SceneLoader {
public:
    void Register(std::string name, SceneDefinition definition);
    /// Asking again for the scene that is already loading gives the same load; another scene replaces it.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// For the host's first scene and for tests; never from inside a frame.
    void LoadNow(std::string_view name);

    /// Takes the pending load one step further. A load that was held at its gate activates a step after the gate opens,
    /// so that the frame in which it opened is still drawn.
    void Advance();

private:
    const SceneDefinition& Definition(std::string_view name) const;

    std::map<std::string, SceneDefinition, std::less<>> definitions;
    std::shared_ptr<SceneLoad> pending;
    std::size_t prepared = 0;
    /// The pending load's gate was shut at the last step.
    bool wasHeld = false;
};
