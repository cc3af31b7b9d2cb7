// Joins texts into one string with a single allocation. Formula sheets build
// long texts from many literals and numbers; one call instead of a chain of
// '+' keeps them small in code (a chain inlines an append and a cleanup path
// for every piece).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orv {

std::string Cat(std::initializer_list<std::string_view> pieces);

}  // namespace orv
