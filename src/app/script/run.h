// The command protocol as a program: options, script or standard input, exit
// status. Shared by orvandel-cli and the browser build's node runner.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/script/text_io.h"

namespace orv {

// Runs the player with command-line arguments (without the program name);
// commands come from --script FILE, else from `in`. Returns the exit status.
int RunCli(const std::vector<std::string>& args, ByteSource& in, TextSink& out, TextSink& err);
// On C++ streams (stream_io.cpp; not in the browser's core).
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// Opens a script file: only a regular file (not a folder, device or pipe);
// false with `error` set otherwise (stream_io.cpp).
bool OpenScript(const std::string& path, std::ifstream& in, std::string& error);

// Whether an opened script's first command is a link that opens a figure
// (a link visit, Player::OpensLink); the script is read again from its start
// afterwards (stream_io.cpp).
bool ScriptOpensWithLink(std::ifstream& in);

}  // namespace orv
