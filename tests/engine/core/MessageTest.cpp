// Named messages: delivery to every receiver, argument conversion, missing receivers.
#include <gtest/gtest.h>

#include "harness/TestWorld.h"

using engine::Component;
using engine::Object;

namespace {

// Handlers are bound to message names in the constructor, so a component can receive as soon as it
// has been added. TakeDamage takes a float here, while Counter takes an int under the same name.
class Health : public Component {
 public:
  Health() {
    Receive("TakeDamage", &Health::TakeDamage);
    Receive("Heal", &Health::Heal);
  }
  void TakeDamage(float amount) { hp -= amount; }
  void Heal() { hp = 100; }
  float hp = 100;
};

class Counter : public Component {
 public:
  // The string decides which message arrives, not the method's name: Count answers to TakeDamage.
  Counter() { Receive("TakeDamage", &Counter::Count); }
  void Count(int) { ++hits; }
  int hits = 0;
};

// Health goes 100 - 30 - 2.5 = 67.5, so the fraction must reach the float receiver intact even
// though an int receiver gets the same message. Heal is known to Health alone and still returns
// true: one receiver is enough.
TEST(MessageTest, EveryReceiverOnTheObjectRunsAndArgumentsConvert) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("enemy");
  auto& health = o.AddComponent<Health>();
  auto& counter = o.AddComponent<Counter>();

  EXPECT_TRUE(o.SendMessage("TakeDamage", 30));     // an int reaches a float receiver
  EXPECT_TRUE(o.SendMessage("TakeDamage", 2.5f));   // and a float an int receiver
  EXPECT_FLOAT_EQ(health.hp, 67.5f);
  EXPECT_EQ(counter.hits, 2);
  EXPECT_TRUE(o.SendMessage("Heal"));
  EXPECT_FLOAT_EQ(health.hp, 100.0f);
}

// The last argument changes only the logging; the result is false either way. The silent case has
// to come first, because the second call writes the text that the first check must not find.
TEST(MessageTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("crate");
  EXPECT_FALSE(o.SendMessage("TakeDamage", 5, false));
  EXPECT_FALSE(world.log().Contains("has no receiver"));
  EXPECT_FALSE(o.SendMessage("TakeDamage", 5, true));
  EXPECT_TRUE(world.log().Contains("SendMessage TakeDamage has no receiver!"));
}

// An inactive object answers as if it had no receiver: the result is false and the health is
// untouched.
TEST(MessageTest, InactiveObjectsReceiveNothing) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("sleeping");
  auto& health = o.AddComponent<Health>();
  o.SetActive(false);
  EXPECT_FALSE(o.SendMessage("TakeDamage", 50, false));
  EXPECT_FLOAT_EQ(health.hp, 100.0f);
}

}  // namespace
