// Long seeded sequences of random user actions over every screen, with the
// app's invariants checked after each one: nothing escapes or crashes, every
// calculate press is counted in "Rating" (an entry opened from the history
// list presses its figure's), a figure handler or an opened entry leaves
// exactly one figure canvas shown, a solved right triangle has all five
// fields filled, and the scene never meets an unset reference. Built with the
// sanitizers by `make test`; `make fuzz` runs it longer.
//
//   orvandel-fuzz [--actions N] [--seed S]
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/player.h"
#include "history/figure_rows.h"
#include "platform/ui.h"

namespace {

using namespace orv;

const char* const kTexts[] = {"3",   "4",         "5",      "0",        "-1",      "2,5",      "3.5",       " ",
                              "",    "abc",       "1e39",   "1e-39",    "NaN",     "Infinity", "-Infinity", "89.999",
                              "90",  "1.5707964", "0.0001", "12345678", "1,000.5", "  7  ",    "1e",        "--2",
                              "0.5", "30",        "60",     "179.9",    "1e20",    "2e-20"};

struct Controls {
    std::vector<GameObject*> buttons, inputs, dropdowns;
};

// Goes depth first; an inactive object ends the walk for its whole subtree. An object with two of
// the components goes into two lists. The pointers are borrowed from the scene, so Step collects
// them afresh for each action.
void Collect(GameObject& o, Controls& c) {
    if (!o.activeSelf()) return;
    if (o.Get<Button>()) c.buttons.push_back(&o);
    if (o.Get<InputField>()) c.inputs.push_back(&o);
    if (o.Get<Dropdown>()) c.dropdowns.push_back(&o);
    for (const auto& ch : o.children()) Collect(*ch, c);
}

// English system, preferences kept in memory only.
Options MemoryStore() {
    Options o;
    o.prefsPath = "";
    o.systemLanguage = 10;
    return o;
}

bool IsCalculate(const Button& b) {
    const auto dot = b.binding.find('.');
    return dot != std::string::npos &&
           (b.binding.compare(dot + 1, 6, "Calcul") == 0 || b.binding.compare(dot + 1, 6, "calcul") == 0);
}

class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : rng_(seed), player_(MemoryStore()) {}

    int Run(long actions) {
        for (long i = 0; i < actions; ++i) {
            Step();
            if (!Check(i)) return 1;
        }
        std::cout << "orvandel-fuzz: " << actions << " actions, " << presses_
                  << " calculate presses, all invariants held\n";
        return 0;
    }

private:
    // n must be at least 1, as n - 1 would wrap round for 0; callers test for empty lists first.
    int Pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_)); }

    // Player::Run runs a frame after a command that succeeds, so even the reads in Check move the
    // app on. Error text is dropped; a refused command gives an empty string.
    std::string Cmd(const std::string& line) {
        std::ostringstream out, err;
        player_.Run(line, out, err);
        return out.str();
    }

    void Step() {
        Controls c;
        if (GameObject* root = player_.engine().root())
            for (const auto& child : root->children())
                if (child->isLayoutCopy && child->activeSelf()) Collect(*child, c);
        lastWasFigure_ = false;
        const int kind = Pick(10);
        if (kind < 4 && !c.inputs.empty()) {
            InputField* f = c.inputs[Pick(c.inputs.size())]->Get<InputField>();
            const std::string text = kTexts[Pick(std::size(kTexts))];
            player_.engine().Guard("fuzz typing", [&] { f->SetText(text); });
        } else if (kind < 8 && !c.buttons.empty()) {
            // Only what a person could press: visible in the hierarchy.
            std::vector<GameObject*> visible;
            for (GameObject* b : c.buttons)
                if (b->activeInHierarchy()) visible.push_back(b);
            if (visible.empty()) return;
            Button* b = visible[Pick(visible.size())]->Get<Button>();
            // A history row opens its figure and presses its Calculate.
            const bool opensEntry = b->binding.rfind("Historial.AbrirFila", 0) == 0;
            if (IsCalculate(*b) || opensEntry) ++presses_;
            b->Press();
            lastWasFigure_ = opensEntry;
        } else if (kind < 9 && !c.dropdowns.empty()) {
            Dropdown* d = c.dropdowns[Pick(c.dropdowns.size())]->Get<Dropdown>();
            const int n = static_cast<int>(d->OptionTexts().size());
            if (n > 0) {
                const int option = Pick(static_cast<size_t>(n));
                player_.engine().Guard("fuzz select", [&] { d->SetValue(option); });
            }
        } else {
            // A figure's canvas (the figure table's switcher handlers), or the
            // menu closed onto the right triangle.
            const auto figures = history::Figures();
            const size_t pick = static_cast<size_t>(Pick(figures.size() + 1));
            const std::string_view show = pick < figures.size() ? figures[pick].screen.show : "CerrarCanvasMenu";
            Cmd("call GestorCanvas." + std::string(show));
            lastWasFigure_ = true;
        }
        player_.engine().Frame();
    }

    bool Fail(long i, const std::string& what) {
        std::cerr << "orvandel-fuzz: after action " << i << ": " << what << "\n";
        return false;
    }

    bool Check(long i) {
        for (const auto& l : player_.log().Take())
            if (l.level == LogLevel::Error && (l.text.find("Unset reference") != std::string::npos ||
                                               l.text.find("unexpected failure") != std::string::npos))
                return Fail(i, "error logged: " + l.text);
        const std::string rating = Cmd("pref Rating");
        const std::string expected = presses_ == 0 ? "null\n" : std::to_string(presses_) + "\n";
        if (rating != expected)
            return Fail(i, "Rating is " + rating + " after " + std::to_string(presses_) + " presses");
        if (lastWasFigure_) {
            int shown = 0;
            for (const history::FigureInfo& f : history::Figures()) {
                std::ostringstream out, err;
                player_.Run("get GestorCanvas." + std::string(f.canvas), out, err);
                if (out.str() == "true\n") ++shown;
            }
            if (shown != 1) return Fail(i, std::to_string(shown) + " figure canvases shown after a figure handler");
        }
        if (Cmd("get CALCULAR.calculado") == "true\n")
            for (const char* f : {"ladoA", "ladoB", "ladoC", "anguloAlpha", "anguloBeta"})
                if (Cmd(std::string("get CALCULAR.") + f) == "\"\"\n")
                    return Fail(i, std::string("solved right triangle with an empty ") + f);
        return true;
    }

    std::mt19937 rng_;
    Player player_;
    long presses_ = 0;
    bool lastWasFigure_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    long actions = 20000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--actions")
            actions = std::atol(argv[i + 1]);
        else if (a == "--seed")
            seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        else {
            std::cerr << "usage: orvandel-fuzz [--actions N] [--seed S]\n";
            return 2;
        }
    }
    return Fuzzer(seed).Run(actions);
}
