// Opening links with the Win32 toolkit: what cannot be opened gives false.
#include <gtest/gtest.h>

#include "tests/support/form_builders.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;

TEST(Win32OpenLink, FalseWhenNothingOpens) {
  StartToolkit();
  FormDef def = MakeForm("W");
  def.controls.push_back(MakeControl("Link", Kind::HyperlinkBox));
  LoadForm(def);
  const Control link{"W", "Link"};
  for (const char* target : {"", "   ", "C:\\no such folder\\no such file.kestara-none"}) {
    SetProp(link, Prop::LinkTarget, target);
    EXPECT_FALSE(OpenLink(link)) << target;
  }
  EXPECT_FALSE(OpenLink(Control{"W", "Missing"}));
  DestroyForm("W");
  EXPECT_FALSE(OpenLink(link));
}

}  // namespace
}  // namespace kestara
