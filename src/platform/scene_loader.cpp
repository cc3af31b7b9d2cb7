#include "platform/scene_loader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/json_text.h"
#include "platform/reflection.h"
#include "platform/ui.h"

namespace orv {

namespace {

using nlohmann::json;

// Scene files come from the app's assets, but a build of the app may load
// any folder: each file is read, parsed and built within these bounds.
constexpr std::size_t kMaxSceneFile = 16 * 1024 * 1024;
constexpr int kMaxObjectDepth = 64;  // objects inside objects, through templates and includes
constexpr std::size_t kMaxObjects = 200000;

// A scene file error; `where` says which object and which key.
struct SceneError {
    std::string where;
    std::string what;
};

// Where an object or component stands in the scene files: a chain of steps
// from a file's "objects", spelled out only when an error names it.
struct Place {
    enum class Step { Objects, Included, Named, Child, Template, Component, Class, Spelled };
    // Null for Objects and Included, which start a chain; an error inside an included file is
    // therefore located from that file, not from the object that included it.
    const Place* up;
    Step step;
    std::string_view text;  // file, object, template or class name; held by the parsed files
    // Position in the JSON array; Named and Class steps pass 0 and Spell does not print it.
    std::size_t index;
};

// A name as it stands in a place: plain names as they are, others (long,
// or with quotes or line breaks) quoted and cut so the error stays one line.
std::string Shown(std::string_view name) {
    const bool plain = name.size() <= 80 && std::none_of(name.begin(), name.end(), [](char c) {
                           return static_cast<unsigned char>(c) < 0x20 || c == '"';
                       });
    if (plain) return std::string(name);
    const std::string quoted = ShownJson(json(std::string(name)));
    return quoted.substr(1, quoted.size() > 2 && quoted.back() == '"' ? quoted.size() - 2 : std::string::npos);
}

// Spelled from the top down in one pass, so a deep place costs its length;
// a very deep one keeps its first and last steps.
std::string Spell(const Place* p) {
    std::vector<const Place*> chain;
    for (; p; p = p->up) chain.push_back(p);
    constexpr std::size_t kHead = 4, kTail = 8;
    std::string out;
    for (std::size_t n = 0; n < chain.size(); ++n) {
        if (chain.size() > kHead + kTail + 1 && n == kHead) {
            out += " > …";
            n = chain.size() - kTail - 1;
            // Resume at a step into an object, not at its name.
            if (chain[chain.size() - 1 - (n + 1)]->step == Place::Step::Named) --n;
            continue;
        }
        const Place& s = *chain[chain.size() - 1 - n];
        const std::string i = std::to_string(s.index);
        switch (s.step) {
            case Place::Step::Objects: out += "objects[" + i + "]"; break;
            case Place::Step::Included: out += Shown(s.text) + ".json objects[" + i + "]"; break;
            case Place::Step::Named: out += " \"" + Shown(s.text) + "\""; break;
            case Place::Step::Child: out += " > children[" + i + "]"; break;
            case Place::Step::Template: out += " > templates." + Shown(s.text) + "[" + i + "]"; break;
            case Place::Step::Component: out += " components[" + i + "]"; break;
            case Place::Step::Class: out += " " + Shown(s.text); break;
            case Place::Step::Spelled: out += s.text; break;  // a place spelled earlier
        }
    }
    return out;
}

// A listed component whose fields wait for the second pass. The object tree owns the component;
// this holds plain pointers only, so nothing may leave the tree before FillFields has run.
struct PendingComponent {
    Component* component;
    const ClassInfo* info;
    const json* fields;  // into the scene's parsed files, which outlive the build
    const Place* where;
};

struct PendingButton {
    Button* button;
    const std::string* binding;  // in the parsed files
    const Place* where;
};

// StrOr hands this out by reference for a missing key, and such references can be kept past the
// call, so it has to be a long-lived object and not a temporary.
const std::string kEmpty;

// The parsed scene files. The layout copies built later, when first shown,
// keep them alive until the last of them is built.
struct SceneSource {
    std::string fileName;
    json scene;
    std::map<std::string, json> included;  // parsed include files by name
};

// The made scene files, newest first: each registration is a link.
const SceneFileRegistration*& MadeSceneFiles() {
    static const SceneFileRegistration* first = nullptr;
    return first;
}

MakeSceneFile MadeSceneFile(std::string_view name) {
    for (const SceneFileRegistration* r = MadeSceneFiles(); r; r = r->next)
        if (r->name == name) return r->make;
    return nullptr;
}

std::string SceneErrorText(const std::string& fileName, const std::string& where, const std::string& what) {
    return "Scene " + fileName + ": " + where + ": " + what;
}

// A scene file's JSON, or nullopt with `error` saying what is wrong with it
// (the file's name is left to the caller).
std::optional<json> ReadSceneFile(const std::string& path, std::string& error) {
    const auto text = ReadLimitedFile(path, kMaxSceneFile, error);
    if (!text) {
        // "cannot read P", "P is not a regular file", "P is larger than ..."
        if (error.rfind(path + " ", 0) == 0)
            error.erase(0, path.size() + 1);
        else
            error = "cannot be read";
        return std::nullopt;
    }
    return ParseCheckedJson(*text, error);
}

// Whether arrays and objects in `j` nest deeper than `most` levels; looks no
// deeper than that.
bool NestsDeeper(const json& j, int most) {
    if (!j.is_structured()) return false;
    if (most == 0) return true;
    for (const auto& e : j)
        if (NestsDeeper(e, most - 1)) return true;
    return false;
}

class Builder {
public:
    Builder(Engine& engine, std::shared_ptr<SceneSource> source)
        : engine_(engine), source_(std::move(source)), scene_(source_->scene), included_(source_->included) {}

    std::unique_ptr<GameObject> Build() {
        auto root = engine_.NewObject("");
        FindTemplates();
        const json& objects = Member(scene_, "objects", "top level");
        if (!objects.is_array()) throw SceneError{"objects", "must be an array"};
        for (size_t i = 0; i < objects.size(); ++i)
            AddObject(*root, objects[i], At(nullptr, Place::Step::Objects, {}, i), nullptr);
        Finish(*root);
        return root;
    }

    // A layout copy whose build waited until it was shown: where it stands,
    // how deep, and the templates being instanced around it.
    struct Later {
        const json* tpl;
        const json* metrics;
        std::string_view name;
        std::string at;
        int depth;
        std::vector<std::string_view> instancing;
    };

    void BuildCopy(GameObject& copy, const Later& later) {
        FindTemplates();
        depth_ = later.depth;
        instancing_ = later.instancing;
        const Place* here = At(nullptr, Place::Step::Spelled, later.at, 0);
        for (size_t i = 0; i < later.tpl->size(); ++i)
            AddObject(copy, (*later.tpl)[i], At(here, Place::Step::Template, later.name, i), later.metrics);
        GameObject* root = &copy;
        while (root->parent()) root = root->parent();
        Finish(*root);
    }

private:
    void FindTemplates() {
        if (!scene_.is_object()) throw SceneError{"top level", "the scene is not a JSON object"};
        if (const auto t = scene_.find("templates"); t != scene_.end()) {
            if (!t->is_object()) throw SceneError{"templates", "must be an object"};
            templates_ = &*t;
        }
    }

    void Finish(GameObject& root) {
        for (auto& p : components_) FillFields(root, p);
        for (auto& b : buttons_) Bind(root, b);
    }

    const Place* At(const Place* up, Place::Step step, std::string_view text, std::size_t index) {
        return &places_.emplace_back(Place{up, step, text, index});
    }

    // Uses find because operator[] on a const JSON object requires the key to exist. A value that
    // is not an object gives the same "missing" error.
    static const json& Member(const json& j, const char* key, const std::string& where) {
        if (j.is_object())
            if (const auto it = j.find(key); it != j.end()) return *it;
        throw SceneError{where, std::string("missing \"") + key + "\""};
    }

    // The string at `key`, or nullptr when there is none.
    static const std::string* Str(const json& j, const char* key, const Place* where) {
        // A value that is not an object counts as lacking the key, but a key that is present with
        // a non-string value, null included, is an error.
        if (!j.is_object()) return nullptr;
        const auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_string()) throw SceneError{Spell(where), std::string("\"") + key + "\" must be a string"};
        return &it->get_ref<const std::string&>();
    }
    static const std::string& StrOr(const json& j, const char* key, const Place* where) {
        const std::string* s = Str(j, key, where);
        return s ? *s : kEmpty;
    }

    // "$name" strings inside rect/style take the layout copy's metric: one
    // copy of the subtree, then the names replaced in place. Metrics are
    // numbers; a larger value put in many places would multiply the file.
    static void SubstituteInPlace(json& j, const json& metrics, const Place* where) {
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s.size() > 1 && s[0] == '$' && metrics.is_object()) {
                const auto it = metrics.find(s.substr(1));
                if (it == metrics.end()) return;
                if (!it->is_number())
                    throw SceneError{Spell(where), ShownJson(s) + " names a metric that is no number"};
                j = *it;
            }
            return;
        }
        if (j.is_array() || j.is_object())
            for (auto& e : j) SubstituteInPlace(e, metrics, where);
    }
    static json Substituted(const json& j, const json* metrics, const Place* where) {
        json out = j;
        if (metrics) SubstituteInPlace(out, *metrics, where);
        return out;
    }

    // {"include": "name"} stands for the objects of the scene file name.json
    // ({"objects": [...]}) beside the scene, so each screen can keep its
    // objects in a file of its own.
    void AddIncluded(GameObject& parent, const json& j, const Place* where, const json* metrics) {
        const std::string& name = StrOr(j, "include", where);
        if (!Engine::IsValidSceneName(name)) throw SceneError{Spell(where), "\"include\" takes a bare scene file name"};
        if (includeDepth_ >= 8) throw SceneError{Spell(where), "includes nested too deep"};
        const std::string file = engine_.scenesDir() + "/" + name + ".json";
        // Each layout copy includes the same files: read and parse each once.
        auto cached = included_.find(name);
        if (const MakeSceneFile make = MadeSceneFile(name); cached == included_.end() && make)
            cached = included_.emplace(name, make()).first;
        if (cached == included_.end()) {
            std::string error;
            auto parsed = ReadSceneFile(file, error);
            if (!parsed) {
                if (error == "cannot be read") throw SceneError{Spell(where), "cannot read " + file};
                throw SceneError{file, error};
            }
            cached = included_.emplace(name, std::move(*parsed)).first;
        }
        const json& objects = Member(cached->second, "objects", file);
        if (!objects.is_array()) throw SceneError{file, "\"objects\" must be an array"};
        ++includeDepth_;
        for (size_t i = 0; i < objects.size(); ++i)
            AddObject(parent, objects[i], At(nullptr, Place::Step::Included, cached->first, i), metrics);
        --includeDepth_;
    }

    void AddObject(GameObject& parent, const json& j, const Place* where, const json* metrics) {
        if (!j.is_object()) throw SceneError{Spell(where), "an object must be a JSON object"};
        if (j.contains("include")) return AddIncluded(parent, j, where, metrics);
        const std::string& name = StrOr(j, "name", where);
        if (name.empty()) throw SceneError{Spell(where), "an object needs a non-empty \"name\""};
        if (name.find('/') != std::string::npos) throw SceneError{Spell(where), "an object name may not contain '/'"};
        if (depth_ >= kMaxObjectDepth)
            throw SceneError{Spell(where), "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"};
        if (++objectCount_ > kMaxObjects)
            throw SceneError{Spell(where), "more than " + std::to_string(kMaxObjects) + " objects in the scene"};
        const Place* here = At(where, Place::Step::Named, name, 0);
        GameObject* o = parent.AddChild(engine_.NewObject(name));
        const auto end = j.end();
        if (const auto it = j.find("active"); it != end) {
            if (!it->is_boolean()) throw SceneError{Spell(here), "\"active\" must be true or false"};
            o->InitActive(it->get<bool>());
        }
        if (const std::string* kind = Str(j, "kind", here)) {
            if (!IsObjectKind(*kind)) throw SceneError{Spell(here), "unknown kind " + ShownJson(*kind)};
            o->kind = *kind;
        }
        if (const auto it = j.find("metrics"); it != end) {
            metrics = &*it;
            o->metrics = *metrics;
        }
        if (const auto it = j.find("rect"); it != end) o->rect = Substituted(*it, metrics, here);
        if (const auto it = j.find("style"); it != end) {
            o->style = Substituted(*it, metrics, here);
            for (const auto& check : engine_.registry().styleChecks())
                if (std::string why = check(o->style, engine_.registry()); !why.empty())
                    throw SceneError{Spell(here), why};
        }
        // Script components first, so that a listed text label (a Text
        // subclass) can stand in for the plain label of a "text" object.
        struct Listed {
            std::shared_ptr<Component> component;
            const ClassInfo* info;
            const json* fields;
            const Place* where;
        };
        std::vector<Listed> listed;
        Text* ownText = nullptr;
        if (const auto it = j.find("components"); it != end) {
            const json& list = *it;
            if (!list.is_array()) throw SceneError{Spell(here), "\"components\" must be an array"};
            listed.reserve(list.size());
            for (size_t i = 0; i < list.size(); ++i) {
                const Place* cw = At(here, Place::Step::Component, {}, i);
                const std::string& cls = StrOr(list[i], "class", cw);
                const ClassInfo* info = engine_.registry().Find(cls);
                if (!info) throw SceneError{Spell(cw), "unknown class \"" + cls + "\""};
                if (!info->create) throw SceneError{Spell(cw), "class \"" + cls + "\" has only class-wide members"};
                auto c = info->create();
                if (!ownText && info->Is(Text::Class())) ownText = static_cast<Text*>(c.get());
                static const json kNoFields = json::object();
                const json* fields = &kNoFields;
                if (list[i].is_object())
                    if (const auto f = list[i].find("fields"); f != list[i].end()) fields = &*f;
                if (!fields->is_object()) throw SceneError{Spell(cw), "\"fields\" must be an object"};
                listed.push_back({std::move(c), info, fields, At(cw, Place::Step::Class, cls, 0)});
            }
        }
        AddUi(*o, j, here, ownText);
        for (auto& l : listed) {
            Component* raw = l.component.get();
            o->AddComponent(std::move(l.component), *l.info);
            components_.push_back({raw, l.info, l.fields, l.where});
        }

        if (j.contains("instance")) {
            const std::string& t = StrOr(j, "instance", here);
            const auto tplIt = templates_ ? templates_->find(t) : json::const_iterator();
            if (!templates_ || tplIt == templates_->end())
                throw SceneError{Spell(here), "unknown template \"" + t + "\""};
            const json& tpl = *tplIt;
            if (!tpl.is_array()) throw SceneError{"templates." + Shown(t), "a template must be an array of objects"};
            // A template reached again while it is being instanced would
            // instance itself without end.
            if (const auto seen = std::find(instancing_.begin(), instancing_.end(), t); seen != instancing_.end()) {
                std::string chain;
                for (auto s = seen; s != instancing_.end(); ++s) chain += Shown(*s) + " > ";
                throw SceneError{Spell(here),
                                 "template \"" + Shown(t) + "\" instances itself (" + chain + Shown(t) + ")"};
            }
            o->isLayoutCopy = true;
            instancing_.push_back(tplIt.key());
            ++depth_;
            // The first copy of a template is built now, so that a fault in
            // it is found at load and handlers outside the copies find their
            // instances; a hidden later copy is built when it is first shown
            // (a screen shows one copy, so the others are mostly never built).
            if (!o->activeSelf() && !firstCopies_.insert(&tpl).second) {
                o->SetPendingBuild([source = source_, later = Later{&tpl, metrics, tplIt.key(), Spell(here), depth_,
                                                                    instancing_}](GameObject& copy) -> std::string {
                    try {
                        Builder(copy.engine(), source).BuildCopy(copy, later);
                    } catch (const SceneError& e) {
                        return SceneErrorText(source->fileName, e.where, e.what);
                    } catch (const json::exception& e) {
                        return "Scene " + source->fileName + ": " + e.what();
                    }
                    return {};
                });
            } else {
                for (size_t i = 0; i < tpl.size(); ++i)
                    AddObject(*o, tpl[i], At(here, Place::Step::Template, tplIt.key(), i), metrics);
            }
            --depth_;
            instancing_.pop_back();
        }
        if (const auto it = j.find("children"); it != end) {
            const json& kids = *it;
            if (!kids.is_array()) throw SceneError{Spell(here), "\"children\" must be an array"};
            ++depth_;
            for (size_t i = 0; i < kids.size(); ++i)
                AddObject(*o, kids[i], At(here, Place::Step::Child, {}, i), metrics);
            --depth_;
        }
    }

    // `ownText`: a label among the object's listed components; it takes the
    // object's "text" (an input field keeps that for itself) and no plain
    // label is added.
    void AddUi(GameObject& o, const json& j, const Place* where, Text* ownText) {
        const bool input = o.kind == "input";
        if (ownText && !input) ownText->SetText(StrOr(j, "text", where));
        if (o.kind == "text") {
            if (ownText) return;
            auto t = std::make_shared<Text>();
            t->SetText(StrOr(j, "text", where));
            o.AddComponent(std::move(t), Text::Class());
        } else if (input) {
            auto f = std::make_shared<InputField>();
            InputField& field = *f;
            o.AddComponent(std::move(f), InputField::Class());
            field.placeholder = StrOr(j, "placeholder", where);
            // No listener exists yet, so this raises nothing.
            field.SetText(StrOr(j, "text", where));
        } else if (o.kind == "dropdown") {
            auto d = std::make_shared<Dropdown>();
            if (const auto it = j.find("options"); it != j.end()) {
                if (!it->is_array()) throw SceneError{Spell(where), "\"options\" must be an array of strings"};
                d->options.reserve(it->size());
                for (const auto& opt : *it) {
                    if (!opt.is_string()) throw SceneError{Spell(where), "\"options\" must be an array of strings"};
                    d->options.push_back(opt.get_ref<const std::string&>());
                }
            }
            if (const auto it = j.find("value"); it != j.end()) {
                int value = 0;
                if (std::string why = detail::IntProblem(*it, value); !why.empty())
                    throw SceneError{Spell(where), "\"value\" " + why};
                d->InitValue(value);
            }
            o.AddComponent(std::move(d), Dropdown::Class());
        } else if (o.kind == "button") {
            auto b = std::make_shared<Button>();
            Button* raw = b.get();
            o.AddComponent(std::move(b), Button::Class());
            if (j.contains("onClick")) buttons_.push_back({raw, &StrOr(j, "onClick", where), where});
        }
    }

    // The area that relative paths and click handlers search first: the object's layout copy, or
    // the whole scene when it is in none. This keeps each copy of a template wired to its own
    // parts.
    static GameObject* Scope(GameObject& root, GameObject& from) {
        GameObject* copy = from.LayoutCopy();
        return copy ? copy : &root;
    }

    // Object paths, resolved once per scope: the layout copies' components
    // name the same objects many times over.
    GameObject* Resolve(GameObject& root, GameObject& from, const std::string& path) {
        // "/Menu/Title" is looked up from the root as "Menu/Title", while "Title" is looked up in
        // the component's own scope. The cache key keeps the slash, so both forms can share the
        // root's table.
        const bool absolute = !path.empty() && path[0] == '/';
        GameObject* scope = absolute ? &root : Scope(root, from);
        auto& known = resolved_[scope];
        const auto it = known.find(path);
        if (it != known.end()) return it->second;
        GameObject* found = absolute ? root.Find(path.substr(1)) : scope->Find(path);
        // A miss is stored as null too; FillFields turns it into an error.
        known.emplace(path, found);
        return found;
    }

    void FillFields(GameObject& root, PendingComponent& p) {
        const json& fields = *p.fields;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = p.info->Field(it.key());
            if (!f || f->classWide) throw SceneError{Spell(p.where), "no field \"" + it.key() + "\""};
        }
        std::string label;
        for (const FieldInfo& f : p.info->fields) {
            if (f.classWide) continue;
            void* addr = f.address(p.component);
            const auto fw = [&] { return Spell(p.where) + " fields." + f.name; };
            if (f.kind == FieldKind::Ref) {
                label.clear();
                label.reserve(p.info->name.size() + 1 + f.name.size());
                label.append(p.info->name).append(1, '.').append(f.name);
                RefAccess::SetLabel(*static_cast<RefBase*>(addr), label);
            }
            const auto found = fields.find(f.name);
            if (found == fields.end()) {
                if (f.kind != FieldKind::Ref || f.defaultPath.empty()) continue;
                GameObject* target = Resolve(root, p.component->gameObject(), f.defaultPath);
                Component* c = target && !f.refIsObject ? f.pick(*target) : nullptr;
                if (target && (f.refIsObject || c)) RefAccess::Set(*static_cast<RefBase*>(addr), target, c);
                continue;
            }
            const json& v = *found;
            if (f.kind != FieldKind::Ref) {
                if (std::string why = f.write(addr, v); !why.empty()) throw SceneError{fw(), why};
                continue;
            }
            if (v.is_null()) continue;
            if (!v.is_string()) throw SceneError{fw(), "a reference is an object path or null"};
            const std::string& path = v.get_ref<const std::string&>();
            GameObject* target = Resolve(root, p.component->gameObject(), path);
            if (!target) throw SceneError{fw(), "no object at \"" + path + "\""};
            Component* c = nullptr;
            if (!f.refIsObject) {
                c = f.pick(*target);
                if (!c) throw SceneError{fw(), "\"" + path + "\" has no " + f.refType};
            }
            RefAccess::Set(*static_cast<RefBase*>(addr), target, c);
        }
    }

    // The handler's component is the first instance of its class in the
    // button's own layout copy, else anywhere in the scene.
    static Component* Search(GameObject& where, const ClassInfo* cls) {
        // Compares description addresses, so only the exact class matches, not one derived from
        // it. An object's own components come before its children's, depth first.
        for (const auto& c : where.components())
            if (&c->classInfo() == cls) return c.get();
        for (const auto& ch : where.children())
            if (Component* c = Search(*ch, cls)) return c;
        return nullptr;
    }
    // Remembers the result per scope and class, null included, so many buttons with the same
    // handler class cost one walk.
    Component* FindInstance(GameObject& where, const ClassInfo* cls) {
        auto key = std::make_pair(&where, cls);
        auto it = instances_.find(key);
        if (it == instances_.end()) it = instances_.emplace(key, Search(where, cls)).first;
        return it->second;
    }

    // "Class.Handler", or "Class.Handler ARGUMENT" for a handler that takes
    // one (a list's row number): the press passes that text.
    void Bind(GameObject& root, PendingButton& b) {
        const std::string& binding = *b.binding;
        const size_t space = binding.find(' ');
        const std::string named = binding.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : binding.substr(space + 1);
        size_t dot = named.find('.');
        if (dot == std::string::npos) throw SceneError{Spell(b.where), "onClick must be \"Class.Handler\""};
        std::string cls = named.substr(0, dot), handler = named.substr(dot + 1);
        const ClassInfo* info = engine_.registry().Find(cls);
        if (!info) throw SceneError{Spell(b.where), "onClick names unknown class \"" + cls + "\""};
        const HandlerInfo* h = info->Handler(handler);
        if (!h || (h->takesArgument && space == std::string::npos))
            throw SceneError{Spell(b.where), "onClick names no handler \"" + binding + "\""};
        if (space != std::string::npos && (!h->takesArgument || argument.empty()))
            throw SceneError{Spell(b.where), h->takesArgument ? "onClick \"" + binding + "\" has an empty argument"
                                                              : "onClick: " + named + " takes no argument"};
        b.button->binding = binding;
        if (h->classWide) {
            Engine* engine = &engine_;
            b.button->onClick = [engine, h, argument] { h->invokeClass(*engine, argument); };
            return;
        }
        Component* target = FindInstance(*Scope(root, b.button->gameObject()), info);
        if (!target) target = FindInstance(root, info);
        if (!target) throw SceneError{Spell(b.where), "onClick: no " + cls + " in the scene"};
        auto weak = target->weak_from_this();
        b.button->onClick = [weak, h, argument] {
            auto c = weak.lock();
            if (!c) throw EngineError("the handler's object is gone");
            h->invoke(*c, argument);
        };
    }

    Engine& engine_;
    std::shared_ptr<SceneSource> source_;
    const json& scene_;
    std::map<std::string, json>& included_;
    const json* templates_ = nullptr;
    std::set<const json*> firstCopies_;  // templates with a copy built at load
    std::map<std::pair<GameObject*, const ClassInfo*>, Component*> instances_;
    int includeDepth_ = 0;
    int depth_ = 0;  // of the object being added, below the scene's top level
    std::size_t objectCount_ = 0;
    std::vector<std::string_view> instancing_;  // templates being instanced, outermost first
    std::deque<Place> places_;                  // stable: pending components and buttons point here
    std::unordered_map<GameObject*, std::unordered_map<std::string, GameObject*>> resolved_;
    std::vector<PendingComponent> components_;
    std::vector<PendingButton> buttons_;
};

}  // namespace

namespace {

std::unique_ptr<GameObject> Build(Engine& engine, std::shared_ptr<SceneSource> source, std::string& error) {
    const std::string fileName = source->fileName;
    try {
        return Builder(engine, std::move(source)).Build();
    } catch (const SceneError& e) {
        error = SceneErrorText(fileName, e.where, e.what);
    } catch (const nlohmann::json::exception& e) {
        error = "Scene " + fileName + ": " + e.what();
    }
    return nullptr;
}

}  // namespace

SceneFileRegistration::SceneFileRegistration(const char* name_, MakeSceneFile make_)
    : name(name_), make(make_), next(MadeSceneFiles()) {
    if (MadeSceneFile(name)) throw std::logic_error(std::string("scene file \"") + name_ + "\" made twice");
    MadeSceneFiles() = this;
}

std::unique_ptr<GameObject> BuildScene(Engine& engine, const nlohmann::json& scene, const std::string& fileName,
                                       std::string& error) {
    // Parsed files are bounded when read; a scene built in memory is checked
    // here, before anything copies or walks it.
    if (NestsDeeper(scene, kMaxJsonDepth)) {
        error =
            SceneErrorText(fileName, "top level", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    auto source = std::make_shared<SceneSource>();
    source->fileName = fileName;
    source->scene = scene;
    return Build(engine, std::move(source), error);
}

std::unique_ptr<GameObject> BuildSceneFromFile(Engine& engine, const std::string& path, std::string& error) {
    auto scene = ReadSceneFile(path, error);
    if (!scene) {
        error = "Scene " + path + ": " + error;
        return nullptr;
    }
    auto source = std::make_shared<SceneSource>();
    source->fileName = path;
    source->scene = std::move(*scene);
    return Build(engine, std::move(source), error);
}

}  // namespace orv
