/*
 * Holds the event hub and the ad service together in one function-local static, made on first use
 * and replaced as a whole by Reset.
 */
#include "game/services/corehub/GameEntry.h"

#include <memory>

namespace game::Corehub {

namespace {
// The order matters: members are built from top to bottom, and ads keeps a reference to events.
struct Parts {
  EventComponent events;
  AdComponent ads{events};
};
std::unique_ptr<Parts>& TheParts() {
  static std::unique_ptr<Parts> parts = std::make_unique<Parts>();
  return parts;
}
}  // namespace

AdComponent& GameEntry::Ad() { return TheParts()->ads; }
EventComponent& GameEntry::Event() { return TheParts()->events; }
// References taken from Ad() or Event() before this call dangle afterwards, so fetch them anew.
void GameEntry::Reset() { TheParts() = std::make_unique<Parts>(); }

}  // namespace game::Corehub
