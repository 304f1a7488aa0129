// A finger on the fire stick, the jump button or the move stick shows in the
// simulation in the very tick the touch is handled: a shot spawned, the
// character rising, the first step. Counted in fixed ticks.
#include <gtest/gtest.h>

#include "HudTestBed.h"
#include "InputLatency.h"

namespace {

TEST(InputLatencyTest, EachControlActsInTheTickItsTouchIsHandled) {
  testing_support::HudTestBed bed;
  testing_support::InputLatency latency(bed.world().runtime(), *bed.session);
  latency.Settle();
  EXPECT_EQ(latency.FireStick(), 0) << "ticks from the fire stick's touch to the first shot";
  latency.Settle();
  EXPECT_EQ(latency.JumpButton(), 0) << "ticks from the jump button's touch to the rise";
  latency.Settle();
  EXPECT_EQ(latency.MoveStick(), 0) << "ticks from the move stick's slide to the first step";
}

}  // namespace
