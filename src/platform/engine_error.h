// The one exception type of the engine: an unset reference, a failed parse, a
// bad scene. Thrown inside handlers and caught by the handler boundary, which
// logs it; it never reaches a front-end.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace orv {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what)
        : std::runtime_error(what), text_(std::make_shared<const std::string>(what)) {}
    // The whole text: what() is a C string and ends at a NUL the text may
    // hold (a typed text echoed in it). Shared, so a copy cannot throw.
    const std::string& text() const noexcept { return *text_; }

private:
    std::shared_ptr<const std::string> text_;
};

}  // namespace orv
