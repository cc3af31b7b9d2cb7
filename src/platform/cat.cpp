/*
 * Sums the lengths first, so the appends fit the reserved space; no pieces give an empty string.
 */
#include "platform/cat.h"

namespace orv {

std::string Cat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view p : pieces) size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : pieces) out.append(p);
    return out;
}

}  // namespace orv
