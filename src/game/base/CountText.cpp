#include "game/base/CountText.h"

namespace game {

namespace {
// The mark is appended to, not added with `+`: "+" + std::to_string(n) makes
// g++ 12 at -O3 warn (-Wrestrict) inside its own string header of an overlap
// that cannot happen.
std::string Marked(const char* mark, int n) { return std::string(mark).append(std::to_string(n)); }
}  // namespace

std::string CountText::Gain(int amount) { return Marked("+", amount); }

std::string CountText::Times(int count) { return Marked("x", count); }

}  // namespace game
