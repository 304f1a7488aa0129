#pragma once
/// \file Message.h
/// Named messages: a sender names an operation and passes at most one argument;
/// every component on the receiving object that registered that name runs it.

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class Object;

/// The one optional argument of a named message.
using MessageArg = std::variant<std::monostate, int, float, bool, Vec2, std::string, Object*>;

/// Reads a message argument as `T`. Numbers convert between int, float and
/// bool (a float becomes an int by truncation, as a cast would); other
/// mismatches give `T{}`.
template <class T>
T MessageArgAs(const MessageArg& arg) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, int> || std::is_same_v<U, float> || std::is_same_v<U, bool>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<U>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<U>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<U>(*b);
    return U{};
  } else {
    if (auto* v = std::get_if<U>(&arg)) return *v;
    return U{};
  }
}

/// One registered receiver: the message name and what runs.
struct MessageHandler {
  std::string name;
  std::function<void(const MessageArg&)> run;
};

}  // namespace engine
