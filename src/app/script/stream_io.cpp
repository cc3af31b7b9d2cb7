// The player on C++ streams, for the native front-ends and the tests: thin
// adapters over the stream-free player. The browser's core does not build it.
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "app/script/player.h"
#include "app/script/run.h"

namespace orv {

namespace {

class StreamSource : public ByteSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    int Next() override {
        // Reading the buffer directly sets no stream state, so the end is marked by hand below. A
        // stream without a buffer reads as ended.
        const int c = Byte(in_.rdbuf() ? in_.rdbuf()->sbumpc() : Traits::eof());
        if (c < 0) in_.setstate(std::ios::eofbit);
        return c;
    }
    int Peek() override { return Byte(in_.rdbuf() ? in_.rdbuf()->sgetc() : Traits::eof()); }

private:
    using Traits = std::char_traits<char>;
    static int Byte(Traits::int_type c) {
        // Going through unsigned char keeps byte 0xFF at 255, apart from the -1 that means the
        // end; ReadLine stops at any negative value.
        return Traits::eq_int_type(c, Traits::eof()) ? -1 : static_cast<unsigned char>(Traits::to_char_type(c));
    }
    std::istream& in_;
};

class StreamSink : public TextSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void Write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    void Flush() override { out_.flush(); }

private:
    std::ostream& out_;
};

}  // namespace

void Player::Run(const std::string& line, std::ostream& out, std::ostream& err) {
    StreamSink o(out), e(err);
    // The sinks are TextSinks, so this picks the stream-free overload and does not call itself.
    Run(line, o, e);
}

int Player::RunAll(std::istream& in, std::ostream& out, std::ostream& err) {
    StreamSource source(in);
    StreamSink o(out), e(err);
    return RunAll(source, o, e);
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    StreamSource source(in);
    StreamSink o(out), e(err);
    return RunCli(args, source, o, e);
}

bool OpenScript(const std::string& path, std::ifstream& in, std::string& error) {
    if (!CheckScript(path, error)) return false;
    in.open(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    return true;
}

// The first line that is neither blank nor a comment decides: with "# note", an empty line, then
// "link x", the third is tested.
bool ScriptOpensWithLink(std::ifstream& in) {
    std::string line;
    bool opens = false;
    for (bool first = true; std::getline(in, line); first = false) {
        // RunAll ends its run at a line this long too, so no later link could count.
        if (line.size() > Player::kMaxLine) break;
        const std::string_view command = Player::CommandText(line, first);
        if (command.empty()) continue;
        opens = Player::OpensLink(command);
        break;
    }
    // A script without commands leaves failbit set by getline, and seekg does not move a failed
    // stream; the state is therefore cleared first.
    in.clear();
    in.seekg(0);
    return opens;
}

}  // namespace orv
