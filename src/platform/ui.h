// The user-interface components of the scene: text labels, input fields,
// dropdowns and buttons. They hold the state once; front-ends draw and drive
// them. Value-changed events fire inside the write that changed the value.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace orv {

class Text : public Component {
public:
    static const ClassInfo& Class();

    using Listener = std::function<void(const std::string&)>;

    const std::string& text() const { return text_; }
    // A different text tells the listeners, inside the setter.
    void SetText(std::string t);
    void AddChangedListener(Listener l) { listeners_.push_back(std::move(l)); }
    // Other texts the label may come to show (a translated label: each
    // language's), so a layout can keep room for the longest.
    virtual std::vector<std::string> Variants() const { return {}; }

private:
    std::string text_;
    std::vector<Listener> listeners_;
};

class InputField : public Component {
public:
    static const ClassInfo& Class();

    using Listener = std::function<void(const std::string&)>;

    const std::string& text() const { return text_; }
    // A different text raises value-changed before this returns; the same
    // text raises nothing.
    void SetText(const std::string& t);
    void AddValueChangedListener(Listener l) { listeners_.push_back(std::move(l)); }

    std::string placeholder;

private:
    std::string text_;
    std::vector<Listener> listeners_;
};

class Dropdown : public Component {
public:
    static const ClassInfo& Class();

    using Listener = std::function<void(int)>;

    int value() const { return value_; }
    // A different index raises value-changed before this returns.
    void SetValue(int v);
    // Sets the index without raising anything (scene loading).
    void InitValue(int v) { value_ = v; }
    void AddValueChangedListener(Listener l) { listeners_.push_back(std::move(l)); }

    // The option texts: the texts of the child labels, in order, when the
    // dropdown has any (so they can be translated); else `options`.
    std::vector<std::string> OptionTexts() const;

    std::vector<std::string> options;

private:
    int value_ = 0;
    std::vector<Listener> listeners_;
};

class Button : public Component {
public:
    static const ClassInfo& Class();

    // Runs the bound handler inside the handler boundary.
    void Press();
    // The caption: the text of the first child label.
    std::string Caption() const;

    std::string binding;            // "Class.Handler", for messages
    std::function<void()> onClick;  // filled by the scene loader
};

}  // namespace orv
