// The Tab chain, the same on every toolkit: which controls it reaches, in
// what order, and where Tab and Shift+Tab go from a stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/form_builders.h"
#include "toolkit/tab_chain.h"

namespace kestara {
namespace {

using test::MakeControl;

// Collects each control's name so a failed comparison prints readable names instead of pointer
// values.
std::vector<std::string> Names(const std::vector<const ControlDef*>& chain) {
  std::vector<std::string> names;
  for (const ControlDef* def : chain) names.push_back(def->name);
  return names;
}

// MakeControl with the tab stop flag added; it defaults to true so only the controls meant to be
// skipped need the extra argument.
ControlDef At(const char* name, Kind kind, int left, int top, bool tabStop = true) {
  ControlDef def = MakeControl(name, kind, left, top);
  def.tabStop = tabStop;
  return def;
}

TEST(TabChain, RowByRowWithTheTitleGlyphsLast) {
  FormDef form = test::MakeForm("W");
  // With tabStop false and titleGlyph set, this glyph still comes last in the expected chain, so
  // title glyphs are collected separately and appended after the rows.
  ControlDef glyph = At("glyph", Kind::PictureButton, 240, 0, false);
  glyph.titleGlyph = true;
  form.controls = {glyph,
                   At("pick", Kind::ComboBox, 10, 110),
                   At("a", Kind::Button, 100, 60),
                   At("edit", Kind::EditBox, 10, 20),
                   At("b", Kind::Button, 10, 60),
                   At("off", Kind::Button, 200, 60, false),
                   At("label", Kind::Label, 0, 0),
                   At("ok", Kind::PictureButton, 50, 130, false),
                   At("box", Kind::PictureBox, 0, 0)};
  // The chain is sorted by top, then left: edit (top 20), b (60, left 10), a (60, left 100), pick
  // (110), ok (130). Label, picture box and the non-stop button "off" are left out, while picture
  // buttons join whatever their tabStop says.
  EXPECT_EQ(Names(TabChain(form)), (std::vector<std::string>{"edit", "b", "a", "pick", "ok", "glyph"}));
}

TEST(TabChain, NextStopWrapsAndPassesOverTheUnreachable) {
  const auto all = [](int) { return true; };
  const auto notOne = [](int index) { return index != 1; };
  const auto none = [](int) { return false; };
  // Index `at` may lie outside 0..count-1: -1 starts from before the first stop (forward gives 0,
  // back gives 3) and 9 restarts at 0. -1 means no reachable stop, as with none or an empty chain.
  struct Case {
    int count, at;
    bool forward;
    std::function<bool(int)> reachable;
    int next;
  } cases[] = {
      {4, 0, true, all, 1},     {4, 3, true, all, 0},     {4, 0, false, all, 3},  {4, 0, true, notOne, 2},
      {4, 2, false, notOne, 0}, {4, -1, true, all, 0},    {4, -1, false, all, 3}, {4, 9, true, all, 0},
      {4, 0, true, none, -1},   {0, -1, true, all, -1},   {1, 0, true, all, 0},
  };
  // NextTabStop is given a predicate rather than a list, so each row exercises wrapping and
  // skipping without building a form.
  for (const Case& c : cases)
    EXPECT_EQ(NextTabStop(c.count, c.at, c.forward, c.reachable), c.next)
        << c.count << " stops, from " << c.at << (c.forward ? " forward" : " back");
}

}  // namespace
}  // namespace kestara
