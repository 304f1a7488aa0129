// Pages open only at https addresses that need no quoting, and only through
// the platform's opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace {

using engine::Device;

TEST(OpenUrlTest, OnlyPlainHttpsAddressesPass) {
  struct Case {
    const char* url;
    bool safe;
  };
  const Case cases[] = {{"https://example.org/page", true},
                        {"https://example.org/a?b=c&d=e", true},
                        {"http://example.org/", false},
                        {"file:///etc/passwd", false},
                        {"https://", false},
                        {"https:///path", false},
                        {"https://example.org/a b", false},
                        {"https://example.org/\"x\"", false},
                        {"https://example.org/`id`", false},
                        {"https://example.org/\n", false},
                        {"HTTPS://example.org/", false},
                        {"javascript:alert(1)", false}};
  for (const Case& c : cases) EXPECT_EQ(Device::IsSafeUrl(c.url), c.safe) << c.url;
  // Each character here is allowed, so the length alone, 20 + 3000 = 3020 characters, is what gets
  // it refused.
  EXPECT_FALSE(Device::IsSafeUrl("https://example.org/" + std::string(3000, 'a')));
}

TEST(OpenUrlTest, TheOpenerGetsOnlySafeAddressesAndNothingOpensWithoutOne) {
  Device device;
  // The address is one that passes the check, so the false result comes from having no opener set.
  EXPECT_FALSE(device.OpenUrl("https://example.org/")) << "headless: nothing can open pages";
  std::vector<std::string> opened;
  device.SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(device.OpenUrl("https://example.org/"));
  // The opener returns true for whatever it gets, so false here means the address was stopped
  // before reaching it; the list below confirms that.
  EXPECT_FALSE(device.OpenUrl("https://example.org/ && reboot"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
