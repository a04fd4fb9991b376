// Names handed out in local text for paths it cannot hold stand for the
// path chosen, the same on every toolkit.
#include <gtest/gtest.h>

#include "toolkit/chosen_paths.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

TEST(ChosenPaths, ANameThatLostCharactersStandsForTheLatestPathChosen) {
  const std::u16string korean = u"/tmp/한국.txt";
  const std::string handedOut = WideToLocal(korean);
  ASSERT_EQ(handedOut, "/tmp/??.txt");
  EXPECT_EQ(ChosenPath(handedOut), u"/tmp/??.txt");  // nothing chosen yet
  RememberChosenPath(handedOut, korean);
  EXPECT_EQ(ChosenPath(handedOut), korean);
  RememberChosenPath(handedOut, u"/tmp/😀😀.txt");
  EXPECT_EQ(ChosenPath(handedOut), u"/tmp/😀😀.txt");
  // A name that is the chosen path itself means that path again.
  RememberChosenPath(handedOut, u"/tmp/??.txt");
  EXPECT_EQ(ChosenPath(handedOut), u"/tmp/??.txt");
  // Names local text holds are their paths.
  EXPECT_EQ(ChosenPath(Local("翻译结果.txt")), u"翻译结果.txt");
}

}  // namespace
}  // namespace kestara
