#include "platform/scene_loader.h"

#include <map>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/reflection.h"
#include "platform/ui.h"

namespace orv {

namespace {

using nlohmann::json;

// A scene file error; `where` says which object and which key.
struct SceneError {
    std::string where;
    std::string what;
};

struct PendingComponent {
    Component* component;
    const ClassInfo* info;
    const json* fields;  // into the scene's parsed files, which outlive the build
    std::string where;
};

struct PendingButton {
    Button* button;
    std::string binding;
    std::string where;
};

class Builder {
public:
    Builder(Engine& engine, const json& scene) : engine_(engine), scene_(scene) {}

    std::unique_ptr<GameObject> Build() {
        auto root = engine_.NewObject("");
        if (!scene_.is_object()) throw SceneError{"top level", "the scene is not a JSON object"};
        if (scene_.contains("templates")) {
            if (!scene_["templates"].is_object()) throw SceneError{"templates", "must be an object"};
            templates_ = &scene_["templates"];
        }
        const json& objects = Member(scene_, "objects", "top level");
        if (!objects.is_array()) throw SceneError{"objects", "must be an array"};
        for (size_t i = 0; i < objects.size(); ++i)
            AddObject(*root, objects[i], "objects[" + std::to_string(i) + "]", nullptr);
        for (auto& p : components_) FillFields(*root, p);
        for (auto& b : buttons_) Bind(*root, b);
        return root;
    }

private:
    static const json& Member(const json& j, const char* key, const std::string& where) {
        if (!j.is_object() || !j.contains(key)) throw SceneError{where, std::string("missing \"") + key + "\""};
        return j[key];
    }

    static std::string Str(const json& j, const char* key, const std::string& where, std::string fallback = "") {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_string()) throw SceneError{where, std::string("\"") + key + "\" must be a string"};
        return j[key].get<std::string>();
    }

    // "$name" strings inside rect/style take the layout copy's metric.
    static json Substitute(const json& j, const json* metrics) {
        if (!metrics) return j;
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s.size() > 1 && s[0] == '$' && metrics->contains(s.substr(1))) return (*metrics)[s.substr(1)];
            return j;
        }
        if (j.is_array() || j.is_object()) {
            json out = j;
            for (auto it = out.begin(); it != out.end(); ++it) *it = Substitute(*it, metrics);
            return out;
        }
        return j;
    }

    // {"include": "name"} stands for the objects of the scene file name.json
    // ({"objects": [...]}) beside the scene, so each screen can keep its
    // objects in a file of its own.
    void AddIncluded(GameObject& parent, const json& j, const std::string& where, const json* metrics) {
        const std::string name = Str(j, "include", where);
        if (!Engine::IsValidSceneName(name)) throw SceneError{where, "\"include\" takes a bare scene file name"};
        if (includeDepth_ >= 8) throw SceneError{where, "includes nested too deep"};
        const std::string file = engine_.scenesDir() + "/" + name + ".json";
        // Each layout copy includes the same files: read and parse each once.
        auto cached = included_.find(name);
        if (cached == included_.end()) {
            std::ifstream in(file, std::ios::binary);
            if (!in) throw SceneError{where, "cannot read " + file};
            // Parsing from memory is several times faster than from the stream.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            try {
                cached = included_.emplace(name, json::parse(text)).first;
            } catch (const json::parse_error& e) {
                throw SceneError{file, std::string("not valid JSON: ") + e.what()};
            }
        }
        const json& objects = Member(cached->second, "objects", file);
        if (!objects.is_array()) throw SceneError{file, "\"objects\" must be an array"};
        ++includeDepth_;
        for (size_t i = 0; i < objects.size(); ++i)
            AddObject(parent, objects[i], name + ".json objects[" + std::to_string(i) + "]", metrics);
        --includeDepth_;
    }

    void AddObject(GameObject& parent, const json& j, const std::string& where, const json* metrics) {
        if (!j.is_object()) throw SceneError{where, "an object must be a JSON object"};
        if (j.contains("include")) return AddIncluded(parent, j, where, metrics);
        std::string name = Str(j, "name", where);
        if (name.empty()) throw SceneError{where, "an object needs a non-empty \"name\""};
        if (name.find('/') != std::string::npos) throw SceneError{where, "an object name may not contain '/'"};
        const std::string here = where + " \"" + name + "\"";
        auto obj = engine_.NewObject(name);
        GameObject* o = parent.AddChild(std::move(obj));
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) throw SceneError{here, "\"active\" must be true or false"};
            o->InitActive(j["active"].get<bool>());
        }
        o->kind = Str(j, "kind", here, "group");
        if (j.contains("metrics")) {
            metrics = &j["metrics"];
            o->metrics = *metrics;
        }
        if (j.contains("rect")) o->rect = Substitute(j["rect"], metrics);
        if (j.contains("style")) o->style = Substitute(j["style"], metrics);
        // Script components first, so that a listed text label (a Text
        // subclass) can stand in for the plain label of a "text" object.
        struct Listed {
            std::shared_ptr<Component> component;
            const ClassInfo* info;
            const json* fields;
            std::string where;
        };
        std::vector<Listed> listed;
        Text* ownText = nullptr;
        if (j.contains("components")) {
            const json& list = j["components"];
            if (!list.is_array()) throw SceneError{here, "\"components\" must be an array"};
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string cw = here + " components[" + std::to_string(i) + "]";
                std::string cls = Str(list[i], "class", cw);
                const ClassInfo* info = engine_.registry().Find(cls);
                if (!info) throw SceneError{cw, "unknown class \"" + cls + "\""};
                if (!info->create) throw SceneError{cw, "class \"" + cls + "\" has only class-wide members"};
                auto c = info->create();
                if (!ownText) ownText = dynamic_cast<Text*>(c.get());
                static const json kNoFields = json::object();
                const json* fields = list[i].contains("fields") ? &list[i]["fields"] : &kNoFields;
                if (!fields->is_object()) throw SceneError{cw, "\"fields\" must be an object"};
                listed.push_back({std::move(c), info, fields, cw + " " + cls});
            }
        }
        AddUi(*o, j, here, ownText);
        for (auto& l : listed) {
            Component* raw = l.component.get();
            o->AddComponent(std::move(l.component), *l.info);
            components_.push_back({raw, l.info, l.fields, std::move(l.where)});
        }

        if (j.contains("instance")) {
            std::string t = Str(j, "instance", here);
            if (!templates_ || !templates_->contains(t)) throw SceneError{here, "unknown template \"" + t + "\""};
            const json& tpl = (*templates_)[t];
            if (!tpl.is_array()) throw SceneError{"templates." + t, "a template must be an array of objects"};
            o->isLayoutCopy = true;
            for (size_t i = 0; i < tpl.size(); ++i)
                AddObject(*o, tpl[i], here + " > templates." + t + "[" + std::to_string(i) + "]", metrics);
        }
        if (j.contains("children")) {
            const json& kids = j["children"];
            if (!kids.is_array()) throw SceneError{here, "\"children\" must be an array"};
            for (size_t i = 0; i < kids.size(); ++i)
                AddObject(*o, kids[i], here + " > children[" + std::to_string(i) + "]", metrics);
        }
    }

    // `ownText`: a label among the object's listed components; it takes the
    // object's "text" (an input field keeps that for itself) and no plain
    // label is added.
    void AddUi(GameObject& o, const json& j, const std::string& where, Text* ownText) {
        if (ownText && o.kind != "input") ownText->SetText(Str(j, "text", where));
        if (o.kind == "text") {
            if (ownText) return;
            auto t = std::make_shared<Text>();
            t->SetText(Str(j, "text", where));
            o.AddComponent(t, Registry::TextClass());
        } else if (o.kind == "input") {
            auto f = std::make_shared<InputField>();
            o.AddComponent(f, Registry::InputFieldClass());
            f->placeholder = Str(j, "placeholder", where);
            // No listener exists yet, so this raises nothing.
            f->SetText(Str(j, "text", where));
        } else if (o.kind == "dropdown") {
            auto d = std::make_shared<Dropdown>();
            if (j.contains("options")) {
                if (!j["options"].is_array()) throw SceneError{where, "\"options\" must be an array of strings"};
                for (const auto& opt : j["options"]) {
                    if (!opt.is_string()) throw SceneError{where, "\"options\" must be an array of strings"};
                    d->options.push_back(opt.get<std::string>());
                }
            }
            if (j.contains("value")) {
                if (!j["value"].is_number_integer()) throw SceneError{where, "\"value\" must be an integer"};
                d->InitValue(j["value"].get<int>());
            }
            o.AddComponent(d, Registry::DropdownClass());
        } else if (o.kind == "button") {
            auto b = std::make_shared<Button>();
            o.AddComponent(b, Registry::ButtonClass());
            if (j.contains("onClick")) buttons_.push_back({b.get(), Str(j, "onClick", where), where});
        }
    }

    static GameObject* Scope(GameObject& root, GameObject& from) {
        GameObject* copy = from.LayoutCopy();
        return copy ? copy : &root;
    }

    static GameObject* Resolve(GameObject& root, GameObject& from, const std::string& path) {
        if (!path.empty() && path[0] == '/') return root.Find(path.substr(1));
        return Scope(root, from)->Find(path);
    }

    void FillFields(GameObject& root, PendingComponent& p) {
        const json& fields = *p.fields;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!p.info->Field(it.key()) || p.info->Field(it.key())->classWide)
                throw SceneError{p.where, "no field \"" + it.key() + "\""};
        for (const FieldInfo& f : p.info->fields) {
            if (f.classWide) continue;
            void* addr = f.address(p.component);
            const std::string fw = p.where + " fields." + f.name;
            if (f.kind == FieldKind::Ref) RefAccess::SetLabel(*static_cast<RefBase*>(addr), p.info->name + "." + f.name);
            const auto found = fields.find(f.name);
            if (found == fields.end()) continue;
            const json& v = *found;
            switch (f.kind) {
                case FieldKind::Ref: {
                    if (v.is_null()) break;
                    if (!v.is_string()) throw SceneError{fw, "a reference is an object path or null"};
                    GameObject* target = Resolve(root, p.component->gameObject(), v.get<std::string>());
                    if (!target) throw SceneError{fw, "no object at \"" + v.get<std::string>() + "\""};
                    Component* c = nullptr;
                    if (!f.refIsObject) {
                        c = f.pick(*target);
                        if (!c) throw SceneError{fw, "\"" + v.get<std::string>() + "\" has no " + f.refType};
                    }
                    RefAccess::Set(*static_cast<RefBase*>(addr), target, c);
                    break;
                }
                case FieldKind::Float:
                    if (!v.is_number()) throw SceneError{fw, "must be a number"};
                    *static_cast<float*>(addr) = v.get<float>();
                    break;
                case FieldKind::Bool:
                    if (!v.is_boolean()) throw SceneError{fw, "must be true or false"};
                    *static_cast<bool*>(addr) = v.get<bool>();
                    break;
                case FieldKind::String:
                    if (!v.is_string()) throw SceneError{fw, "must be a string"};
                    *static_cast<std::string*>(addr) = v.get<std::string>();
                    break;
                case FieldKind::Int:
                    if (!v.is_number_integer()) throw SceneError{fw, "must be an integer"};
                    *static_cast<int*>(addr) = v.get<int>();
                    break;
                case FieldKind::NullableBool:
                    if (!v.is_null() && !v.is_boolean()) throw SceneError{fw, "must be true, false or null"};
                    *static_cast<std::optional<bool>*>(addr) =
                        v.is_null() ? std::optional<bool>() : std::optional<bool>(v.get<bool>());
                    break;
                case FieldKind::IntList: {
                    if (!v.is_array()) throw SceneError{fw, "must be an array of integers"};
                    auto& list = *static_cast<std::vector<int>*>(addr);
                    list.clear();
                    for (const auto& e : v) {
                        if (!e.is_number_integer()) throw SceneError{fw, "must be an array of integers"};
                        list.push_back(e.get<int>());
                    }
                    break;
                }
                case FieldKind::Json:
                    try {
                        f.fromJson(addr, v);
                    } catch (const json::exception& e) {
                        // Without the library's "[json.exception.x.n] " prefix.
                        std::string what = e.what();
                        if (!what.empty() && what[0] == '[' && what.find("] ") != std::string::npos)
                            what.erase(0, what.find("] ") + 2);
                        throw SceneError{fw, what};
                    }
                    break;
            }
        }
    }

    // The handler's component is the first instance of its class in the
    // button's own layout copy, else anywhere in the scene.
    static Component* Search(GameObject& where, const ClassInfo* cls) {
        for (const auto& c : where.components())
            if (&c->classInfo() == cls) return c.get();
        for (const auto& ch : where.children())
            if (Component* c = Search(*ch, cls)) return c;
        return nullptr;
    }
    Component* FindInstance(GameObject& where, const ClassInfo* cls) {
        auto key = std::make_pair(&where, cls);
        auto it = instances_.find(key);
        if (it == instances_.end()) it = instances_.emplace(key, Search(where, cls)).first;
        return it->second;
    }

    void Bind(GameObject& root, PendingButton& b) {
        size_t dot = b.binding.find('.');
        if (dot == std::string::npos) throw SceneError{b.where, "onClick must be \"Class.Handler\""};
        std::string cls = b.binding.substr(0, dot), handler = b.binding.substr(dot + 1);
        const ClassInfo* info = engine_.registry().Find(cls);
        if (!info) throw SceneError{b.where, "onClick names unknown class \"" + cls + "\""};
        const HandlerInfo* h = info->Handler(handler);
        if (!h || h->takesArgument) throw SceneError{b.where, "onClick names no handler \"" + b.binding + "\""};
        b.button->binding = b.binding;
        if (h->classWide) {
            Engine* engine = &engine_;
            b.button->onClick = [engine, h] { h->invokeClass(*engine, ""); };
            return;
        }
        Component* target = FindInstance(*Scope(root, b.button->gameObject()), info);
        if (!target) target = FindInstance(root, info);
        if (!target) throw SceneError{b.where, "onClick: no " + cls + " in the scene"};
        auto weak = target->weak_from_this();
        b.button->onClick = [weak, h] {
            auto c = weak.lock();
            if (!c) throw EngineError("the handler's object is gone");
            h->invoke(*c, "");
        };
    }

    Engine& engine_;
    const json& scene_;
    const json* templates_ = nullptr;
    std::map<std::pair<GameObject*, const ClassInfo*>, Component*> instances_;
    std::map<std::string, json> included_;  // parsed include files, kept while the scene is built
    int includeDepth_ = 0;
    std::vector<PendingComponent> components_;
    std::vector<PendingButton> buttons_;
};

}  // namespace

std::unique_ptr<GameObject> BuildScene(Engine& engine, const nlohmann::json& scene, const std::string& fileName,
                                       std::string& error) {
    try {
        return Builder(engine, scene).Build();
    } catch (const SceneError& e) {
        error = "Scene " + fileName + ": " + e.where + ": " + e.what;
    } catch (const nlohmann::json::exception& e) {
        error = "Scene " + fileName + ": " + e.what();
    }
    return nullptr;
}

std::unique_ptr<GameObject> BuildSceneFromFile(Engine& engine, const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Scene " + path + ": cannot be read";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json scene;
    try {
        scene = nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        error = "Scene " + path + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return nullptr;
    }
    return BuildScene(engine, scene, path, error);
}

}  // namespace orv
