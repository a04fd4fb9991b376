// The form definitions as data: controls, texts, settings and bindings.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_window.h"
#include "build_config.h"
#include "popups/message_box.h"
#include "popups/notification.h"
#include "tests/forms/form_tables.h"
#include "toolkit/media.h"

namespace kestara::test {
namespace {

// Font face bytes expected on the local-text labels in the label table below.
const std::string kSongTi = "\xCB\xCE\xCC\xE5-PUA";
// Text colour expected on the title and caption labels.
constexpr std::uint32_t kNavy = 0x800000;

// Parameterised over ExpectedForms(), so each window's table row runs as its own test instance.
class FormDefinition : public ::testing::TestWithParam<ExpectedForm> {};

TEST_P(FormDefinition, ListsEveryControlInStackingOrderWithPlaceVisibilityAndText) {
  const ExpectedForm& expected = GetParam();
  const FormDef& form = expected.definition();
  EXPECT_EQ(form.name, expected.name);
  EXPECT_EQ(form.width, expected.width);
  EXPECT_EQ(form.height, expected.height);
  // Asserted, not expected, so that a count mismatch stops the test before the loop indexes past
  // the shorter vector.
  ASSERT_EQ(form.controls.size(), expected.controls.size());
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const ControlDef& c = form.controls[i];
    const ExpectedControl& e = expected.controls[i];
    SCOPED_TRACE(std::string(expected.name) + "/" + e.name);
    // Comparing by index checks stacking order, not just that a control of that name exists.
    EXPECT_EQ(c.name, e.name) << "stacking position " << i;
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.left, e.left);
    EXPECT_EQ(c.top, e.top);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.height, e.height);
    // The visible flag is compared for every kind except timers, so a timer's flag may differ from
    // the table's value.
    if (c.kind != Kind::Timer) {
      EXPECT_EQ(c.visible, e.visible);
    }
    EXPECT_EQ(c.text, e.text);
  }
}

// Names must be unique, and the direction combo must be the only control outside the form. For
// example, its top of 515 plus height 20 reaches 535, past the main window's height of 451.
TEST_P(FormDefinition, HasUniqueNamesAndKeepsControlsInsideExceptTheHiddenCombo) {
  const FormDef& form = GetParam().definition();
  std::set<std::string> names;
  for (const ControlDef& c : form.controls) {
    // set::insert returns false in .second when the name is already present, which flags a
    // duplicate.
    EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
    const bool inside = c.left >= 0 && c.top >= 0 && c.left + c.width <= form.width && c.top + c.height <= form.height;
    // Equality in both directions means every other control must lie fully inside, and the combo
    // must not.
    EXPECT_EQ(inside, c.name != main_window::kDirectionBox) << c.name;
  }
}

// A period of 0 means the timer starts stopped. Every timer must carry a tick handler, and
// controls of any other kind must have none.
TEST_P(FormDefinition, StartsEveryTimerStoppedAndDisablesNothing) {
  for (const ControlDef& c : GetParam().definition().controls) {
    EXPECT_EQ(c.period, 0) << c.name;
    if (c.kind == Kind::Timer) {
      EXPECT_NE(c.onTimer, nullptr) << c.name;
    } else {
      EXPECT_EQ(c.onTimer, nullptr) << c.name;
    }
  }
}

TEST_P(FormDefinition, GivesEveryPictureButtonItsNormalAndHoverImage) {
  for (const ControlDef& c : GetParam().definition().controls) {
    if (c.kind != Kind::PictureButton) continue;
    SCOPED_TRACE(c.name);
    // Both images must be present and differ from each other, while the pressed and disabled
    // images stay empty.
    EXPECT_FALSE(c.images[kNormalImage].empty());
    EXPECT_FALSE(c.images[kHoverImage].empty());
    EXPECT_NE(c.images[kNormalImage], c.images[kHoverImage]);
    EXPECT_TRUE(c.images[kPressedImage].empty());
    EXPECT_TRUE(c.images[kDisabledImage].empty());
  }
}

// The generated test names come from the form's name field, not from the printed parameter.
INSTANTIATE_TEST_SUITE_P(All, FormDefinition, ::testing::ValuesIn(ExpectedForms()),
                         [](const auto& test) { return std::string(test.param.name); });

// One expected row of window-level settings. The handlers are function pointers compared by
// identity, and nullptr means no handler is bound.
struct WindowSettings {
  const FormDef& (*definition)();
  std::string caption;
  const char* background;
  bool inTaskbar, alwaysOnTop, visibleAtLoad;
  Handler created, firstActivated, mouseMoved;
  FileDropHandler fileDropped;
};

TEST(WindowSettings, MatchEachWindow) {
  // In these rows, only the main window shows in the taskbar, only the popup is hidden at load,
  // and only the message box stays on top.
  const WindowSettings table[] = {
      {MainWindowForm, "", "main_background.gif", true, false, true, OnMainWindowCreated, OnMainWindowFirstActivated,
       nullptr, OnMainWindowFileDropped},
      {PopupForm, "", "popup_background.gif", false, false, false, OnNotificationCreated, nullptr,
       OnNotificationMouseMoved, nullptr},
      {MessageBoxForm, "\xD0\xC5\xCF\xA2\xBF\xF2", "msgbox_background.gif", false, true, true, OnMessageBoxCreated,
       OnMessageBoxFirstActivated, nullptr, nullptr},
  };
  for (const WindowSettings& w : table) {
    const FormDef& form = w.definition();
    SCOPED_TRACE(form.name);
    EXPECT_EQ(form.caption, w.caption);
    // Checked before the equality, so that an empty media lookup cannot pass by matching an
    // equally empty background.
    EXPECT_FALSE(form.background.empty());
    EXPECT_EQ(form.background, Media(w.background));
    EXPECT_EQ(form.inTaskbar, w.inTaskbar);
    EXPECT_EQ(form.alwaysOnTop, w.alwaysOnTop);
    // These two settings are the same for all three windows, so they are not in the table.
    EXPECT_TRUE(form.dragAnywhere);
    EXPECT_TRUE(form.escCloses);
    EXPECT_EQ(form.visibleAtLoad, w.visibleAtLoad);
    EXPECT_EQ(form.onCreated, w.created);
    EXPECT_EQ(form.onFirstActivated, w.firstActivated);
    EXPECT_EQ(form.onMouseMove, w.mouseMoved);
    EXPECT_EQ(form.onFileDropped, w.fileDropped);
  }
}

// Expected click and tick handlers for one control, where nullptr means the control must have
// none.
struct Binding {
  const FormDef& (*definition)();
  const char* control;
  Handler onClick;
  Handler onTimer;
};

TEST(EventBindings, TieEachControlToItsHandler) {
  // Rows with two nullptrs, such as the minimise glyph, check that the control carries no handler
  // at all.
  const Binding table[] = {
      {MainWindowForm, main_window::kSaveButton, OnSaveClick, nullptr},
      {MainWindowForm, main_window::kHomePageButton, OnHomePageClick, nullptr},
      {MainWindowForm, main_window::kImportButton, OnImportClick, nullptr},
      {MainWindowForm, main_window::kCopyButton, OnCopyClick, nullptr},
      {MainWindowForm, main_window::kClearButton, OnClearClick, nullptr},
      {MainWindowForm, main_window::kPasteButton, OnPasteClick, nullptr},
      {MainWindowForm, main_window::kTranslateButton, OnTranslateClick, nullptr},
      {MainWindowForm, main_window::kMinimiseGlyph, nullptr, nullptr},
      {MainWindowForm, main_window::kHomeGlyph, OnHomeGlyphClick, nullptr},
      {MainWindowForm, main_window::kCloseGlyph, OnCloseClick, nullptr},
      {MainWindowForm, main_window::kTitleLabel, nullptr, nullptr},
      {MainWindowForm, main_window::kSourceBox, nullptr, nullptr},
      {MainWindowForm, main_window::kDirectionBox, nullptr, nullptr},
      {PopupForm, popup::kAutoCloseTimer, nullptr, OnAutoCloseTick},
      {PopupForm, popup::kFadeOutTimer, nullptr, OnFadeOutTick},
      {PopupForm, popup::kStartDelayTimer, nullptr, OnStartDelayTick},
      {PopupForm, popup::kBlinkTimer, nullptr, OnBlinkTick},
      {PopupForm, popup::kRiseTimer, nullptr, OnRiseTick},
      {PopupForm, popup::kCloseButton, OnNotificationCloseClick, nullptr},
      {PopupForm, popup::kViewButton, OnNotificationViewClick, nullptr},
      {PopupForm, popup::kDropGlyph, OnNotificationDropClick, nullptr},
      {PopupForm, popup::kCloseGlyph, OnNotificationCloseGlyphClick, nullptr},
      {PopupForm, popup::kContent, nullptr, nullptr},
      {MessageBoxForm, message_box::kCloseTimer, nullptr, OnMessageBoxTimerTick},
      {MessageBoxForm, message_box::kCloseGlyph, OnMessageBoxCloseClick, nullptr},
      {MessageBoxForm, message_box::kOkGlyph, OnMessageBoxOkClick, nullptr},
      {MessageBoxForm, message_box::kText, nullptr, nullptr},
  };
  for (const Binding& b : table) {
    const FormDef& form = b.definition();
    SCOPED_TRACE(form.name + "/" + b.control);
    const ControlDef* c = FindControl(form, b.control);
    // Asserted, so that a missing control ends this iteration before the dereferences below.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->onClick, b.onClick);
    EXPECT_EQ(c->onTimer, b.onTimer);
  }
}

// Expected look of one label. An empty face with height 0 is the value these rows use where no
// font is set.
struct LabelLook {
  const FormDef& (*definition)();
  const char* control;
  std::uint32_t textColour, backColour;
  std::string face;
  int height;
  bool border, raised, wordWrap, gradient;
  int horizontal;
};

TEST(LabelSettings, MatchTheirTables) {
  // Every label in this table is checked for the same fields. Labels without a gradient must also
  // have verticalAlignment 1 unless they word-wrap.
  const LabelLook table[] = {
      {MainWindowForm, main_window::kTitleLabel, kNavy, kDefaultColour, kSongTi, -16, false, true, false, false, 0},
      {MainWindowForm, main_window::kBusyLabel, 0x000000, 0xFFFFFF, kSongTi, -14, true, false, true, false, 1},
      {MainWindowForm, main_window::kResultCaption, kNavy, kDefaultColour, "", 0, true, false, false, true, 0},
      {MainWindowForm, main_window::kSourceCaption, kNavy, kDefaultColour, "", 0, true, false, false, true, 0},
      {PopupForm, popup::kContent, 0x000000, 0xFFFFFF, kSongTi, -14, false, false, true, false, 0},
      {PopupForm, popup::kContentBackground, 0x000000, 0xFFFFFF, kSongTi, -14, false, false, true, false, 0},
      {PopupForm, popup::kTitle, kNavy, kDefaultColour, kSongTi, -16, false, true, false, false, 0},
      {MessageBoxForm, message_box::kTitle, 0xFFFFFF, kDefaultColour, "", 0, false, false, false, false, 0},
      {MessageBoxForm, message_box::kText, 0x000000, 0xECECEC, "", 0, false, false, false, false, 0},
  };
  for (const LabelLook& l : table) {
    const ControlDef* c = FindControl(l.definition(), l.control);
    SCOPED_TRACE(l.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->textColour, l.textColour);
    EXPECT_EQ(c->backColour, l.backColour);
    EXPECT_EQ(c->font.face, l.face);
    EXPECT_EQ(c->font.height, l.height);
    EXPECT_EQ(c->border, l.border);
    EXPECT_EQ(c->raised, l.raised);
    EXPECT_EQ(c->wordWrap, l.wordWrap);
    EXPECT_EQ(c->gradient, l.gradient);
    EXPECT_EQ(c->horizontalAlignment, l.horizontal);
    if (!c->wordWrap) {
      // Only labels that do not word-wrap are held to this vertical alignment. Wrapping labels are
      // left unchecked.
      EXPECT_EQ(c->verticalAlignment, 1);
    }
    if (c->gradient) {
      // A gradient label must use exactly these three colours, with matching ends and a white
      // middle.
      const std::array<std::uint32_t, 3> blueWhiteBlue{0xF1BD7C, 0xFFFFFF, 0xF1BD7C};
      EXPECT_EQ(c->gradientColours, blueWhiteBlue);
    }
  }
}

TEST(MainWindowControls, KeepTheirKindSpecificSettings) {
  const FormDef& form = MainWindowForm();

  const ControlDef* combo = FindControl(form, main_window::kDirectionBox);
  ASSERT_NE(combo, nullptr);
  // The combo must offer these three local-text items, in this order, with the first one selected.
  const std::vector<std::string> items{"\xD6\xD0\xD3\xA2\xCE\xC4\xD7\xD4\xB6\xAF\xBC\xEC\xB2\xE2",
                                       "\xD3\xA2\xD3\xEF \xA1\xFA \xD6\xD0\xCE\xC4",
                                       "\xD6\xD0\xCE\xC4 \xA1\xFA \xD3\xA2\xD3\xEF"};
  EXPECT_EQ(combo->items, items);
  EXPECT_EQ(combo->selection, 0);
  EXPECT_TRUE(combo->tabStop);

  const ControlDef* dialog = FindControl(form, main_window::kFileDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dialogType, 0);
  EXPECT_EQ(dialog->dialogTitle, "\xD1\xA1\xD4\xF1\xD2\xBB\xB8\xF6\xCE\xC4\xB5\xB5");
  EXPECT_EQ(dialog->dialogFilter, "*.txt|*.txt");
  // The flags must be exactly the bitwise OR of these four, with none missing and none extra.
  EXPECT_EQ(dialog->dialogFlags, kFileMustExist | kOverwritePrompt | kPathMustExist | kHideReadOnly);

  const ControlDef* busy = FindControl(form, main_window::kBusyPicture);
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->picture, Media("busy.gif"));
  // Checked after the equality, so that an empty media lookup cannot pass by matching an empty
  // picture.
  EXPECT_FALSE(busy->picture.empty());
  EXPECT_TRUE(busy->animate);
  EXPECT_FALSE(busy->border);
  EXPECT_EQ(busy->backColour, kDefaultColour);

  const ControlDef* link = FindControl(form, main_window::kMakerLink);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->linkTarget, kMakerHomeUrl);
  // The popup's link must point to the same target as the main window's link.
  EXPECT_EQ(FindControl(PopupForm(), popup::kLink)->linkTarget, kMakerHomeUrl);

  // Counts the default buttons among the main window's buttons. Exactly one is allowed, and it
  // must be the translate button.
  int defaults = 0;
  for (const ControlDef& c : form.controls) {
    if (c.kind == Kind::Button) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(c.tabStop);
      EXPECT_EQ(c.horizontalAlignment, 1);
      EXPECT_EQ(c.verticalAlignment, 1);
      EXPECT_TRUE(c.font.face.empty());
      defaults += c.defaultButton ? 1 : 0;
    }
    if (c.kind == Kind::EditBox) {
      EXPECT_TRUE(c.tabStop);
      EXPECT_FALSE(c.border);
      EXPECT_EQ(c.textColour, 0x000000u);
      EXPECT_EQ(c.backColour, 0xFFFFFFu);
    }
    if (c.kind == Kind::PictureButton) {
      // In the main window, picture buttons keep the normal cursor. The popup test below requires
      // the opposite.
      EXPECT_FALSE(c.handCursor) << c.name;
    }
  }
  EXPECT_EQ(defaults, 1);
  EXPECT_TRUE(FindControl(form, main_window::kTranslateButton)->defaultButton);
}

TEST(PopupControls, UseTheHandCursorOnEveryPictureButton) {
  int buttons = 0;
  for (const ControlDef& c : PopupForm().controls) {
    if (c.kind != Kind::PictureButton) continue;
    ++buttons;
    EXPECT_TRUE(c.handCursor) << c.name;
  }
  // The popup's table lists four picture buttons: two buttons and two glyphs. The message box must
  // have no hand cursor on any control.
  EXPECT_EQ(buttons, 4);
  for (const ControlDef& c : MessageBoxForm().controls) EXPECT_FALSE(c.handCursor) << c.name;
}

}  // namespace
}  // namespace kestara::test
