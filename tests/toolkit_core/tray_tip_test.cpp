// The tray tip's length, the same on every toolkit.
#include <gtest/gtest.h>

#include "toolkit/tray_tip.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

TEST(TrayTip, CutToSixtyTwoBytesOnACharacterBoundary) {
  const std::string chinese31 = [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += Local("系");
    return s;
  }();
  const struct {
    std::string tip;
    std::string expected;
  } cases[] = {
      {Local("系统消息"), Local("系统消息")},
      {"", ""},
      {std::string(62, 'a'), std::string(62, 'a')},
      {std::string(70, 'a'), std::string(62, 'a')},
      {chinese31 + Local("消"), chinese31},              // 62 + 2
      {"a" + chinese31, "a" + chinese31.substr(0, 60)},  // the 31st pair would end at 63
      {std::string(61, 'a') + Local("系"), std::string(61, 'a')},
      {std::string(60, 'a') + Local("译"), std::string(60, 'a') + Local("译")},
      {"ab\x81", "ab"},                                                // a lead byte alone at the end
      {std::string(61, 'a') + "\x80", std::string(61, 'a') + "\x80"},  // the euro sign is one byte
  };
  for (const auto& c : cases) EXPECT_EQ(CutTrayTip(c.tip), c.expected) << c.tip.size();
}

}  // namespace
}  // namespace kestara
