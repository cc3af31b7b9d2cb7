// The one exception type of the engine: an unset reference, a failed parse, a
// bad scene. Thrown inside handlers and caught by the handler boundary, which
// logs it; it never reaches a front-end.
#pragma once

#include <stdexcept>
#include <string>

namespace orv {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orv
