// Says in words what went wrong on a calculator screen, under its error
// line: for an error code, the rule the values broke (the screen's table in
// error_sentences); for a field whose text is not a number, that it is not.
// The fields concerned are outlined (style "outline") until the next edit of
// any of the screen's fields, a clear or a calculation. It only watches: the
// screen's handlers and their error line are not touched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reflection.h"

namespace orv {

class ExplicacionError : public Component {
public:
    static const ClassInfo& Class();

    void Start() override;
    void OnEnable() override;

    // A field of some screen whose text did not parse: the explainer of that
    // screen names it, quoting what the user typed, or, for a number beyond
    // the range the arithmetic holds, says it is too large. Called by the
    // field parse before it fails.
    static void NotANumber(Engine& engine, GameObject& field, bool beyondRange = false);

    // `typed`, the field's text before a rewrite (the decimal comma rule) set
    // the one it holds now: what NotANumber quotes while the field holds that.
    static void Typed(Engine& engine, GameObject& field, const std::string& typed);

    std::string pantalla;     // the screen's table: "right", "circle", ...
    std::string calculadora;  // its class, on the same object
    Ref<Text> textError;      // the screen's error line (watched, never written)
    Ref<Text> explicacion;    // where the sentence goes

private:
    Component* Screen() const;
    GameObject* FieldObject(const std::string& name) const;
    std::string FieldName(const GameObject* field) const;
    std::vector<GameObject*> Fields() const;
    void Explain();
    void Show(const std::string& sentence, const std::vector<GameObject*>& fields);
    void Clear();

    std::vector<GameObject*> marked_;
    bool listening_ = false;
};

}  // namespace orv
