// Builds a scene tree from its JSON file: objects, their UI components and
// script components, template instances (one per layout copy), field values,
// references by object path and button bindings ("Class.Handler", or
// "Class.Handler ARGUMENT" for a handler that takes one). Runs no lifecycle
// call; a malformed file gives an error message naming the file and the
// place. A hidden layout copy after the first of its template is built when
// it is first shown (GameObject::SetPendingBuild).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace orv {

class Engine;

// A scene file the program makes rather than reads from the scenes' folder:
// {"include": name} takes the objects of what `make` gives ({"objects":
// [...]}), so a list the program holds (the figure table's screens and
// picker tiles) is scene data with no copy kept by hand. Registered at
// start-up by a static object: SceneFileRegistration r("name", &Make).
using MakeSceneFile = nlohmann::json (*)();
struct SceneFileRegistration {
    // Throws std::logic_error for a name given twice.
    SceneFileRegistration(const char* name, MakeSceneFile make);
    SceneFileRegistration(const SceneFileRegistration&) = delete;
    SceneFileRegistration& operator=(const SceneFileRegistration&) = delete;

    std::string_view name;
    MakeSceneFile make;
    const SceneFileRegistration* next;  // the one registered before
};

// nullptr on failure, with `error` set.
std::unique_ptr<GameObject> BuildSceneFromFile(Engine& engine, const std::string& path, std::string& error);
std::unique_ptr<GameObject> BuildScene(Engine& engine, const nlohmann::json& scene, const std::string& fileName,
                                       std::string& error);

}  // namespace orv
