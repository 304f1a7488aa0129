#pragma once
// Events of the event hub: each kind has a fixed id; handlers receive the
// sender and the event.

#include <string>

namespace game::Corehub {

class GameEventArgs {
 public:
  virtual ~GameEventArgs() = default;
  virtual int Id() const = 0;
};

/// The result of a rewarded video: the tag it was asked for with and whether it
/// was watched to the end.
class RewardedVideoAdEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = 1001;
  RewardedVideoAdEventArgs(std::string args, bool isSuccess) : Args(std::move(args)), IsSuccess(isSuccess) {}
  int Id() const override { return EventId; }

  std::string Args;
  bool IsSuccess = false;
};

}  // namespace game::Corehub
