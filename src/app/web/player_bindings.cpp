// The headless player as a WebAssembly program for node (runCli): the same
// engine and screens as the page's core, so node runs the player's scripts
// on what the browser runs.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "app/script/run.h"
#include "app/script/text_io.h"

namespace orv::web {
namespace {

using emscripten::val;

// The player with its arguments and standard input; the answer is
// {status, out, err}.
val RunPlayer(val args, const std::string& input) {
    std::vector<std::string> list;
    const int n = args["length"].as<int>();
    for (int i = 0; i < n; ++i) list.push_back(args[i].as<std::string>());
    StringSource in(input);
    std::string out, err;
    StringSink outSink(out), errSink(err);
    const int status = RunCli(list, in, outSink, errSink);
    val result = val::object();
    result.set("status", status);
    result.set("out", out);
    result.set("err", err);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvandel_player) { emscripten::function("runCli", &RunPlayer); }

}  // namespace orv::web
