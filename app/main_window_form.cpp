// The main window: a skinned translator with a source and a result box.
#include "build_config.h"
#include "app/main_window_form.h"

#include "app/main_window.h"
#include "toolkit/forms/main_window.h"
#include "toolkit/media.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using namespace main_window;

// Colours are laid out with red in the low byte and blue in the high byte: 0xF1BD7C splits into
// 0x7C, 0xBD and 0xF1, the (124, 189, 241) noted below, and 0x800000 is blue 128 with no red or
// green.
constexpr std::uint32_t kNavy = 0x800000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kCaptionBlue = 0xF1BD7C;  // (124, 189, 241)

// The command buttons along y 214 share everything but place, caption and handler.
ControlDef CommandButton(const char* name, int left, const char* caption, Handler onClick) {
  // Every button is 75 by 25, so the row is set by the lefts passed below: 16, 98, 180, 262, 344
  // and 426 step by 82, leaving 7 pixels between buttons, and 509 steps by 83.
  return ControlDef{.name = name,
                    .kind = Kind::Button,
                    .left = left,
                    .top = 214,
                    .width = 75,
                    .height = 25,
                    .tabStop = true,
                    .text = Local(caption),
                    .horizontalAlignment = 1,
                    .verticalAlignment = 1,
                    .onClick = onClick};
}

// Each box is named by the caption bar above it.
ControlDef TextBox(const char* name, int top, int height, const char* spokenName) {
  // Both boxes span x 20 to 580 of the 601-pixel window and set no text; the source box gets the
  // welcome text when the window is created.
  return ControlDef{.name = name,
                    .kind = Kind::EditBox,
                    .left = 20,
                    .top = top,
                    .width = 560,
                    .height = height,
                    .tabStop = true,
                    .accessibleName = Local(spokenName),
                    .textColour = 0x000000,
                    .backColour = kWhite};
}

// The caption bars over the two panels.
ControlDef PanelCaption(const char* name, int top, const char* caption) {
  // A caption bar reaches 4 pixels past its box on each side (16 to 584 against 20 to 580) and
  // ends 3 pixels above it: the source caption at 40 ends at 60 over the box at 63, and the result
  // caption at 244 ends at 264 over the box at 267. The gradient runs blue, white, blue across the
  // bar.
  return ControlDef{.name = name,
                    .kind = Kind::Label,
                    .left = 16,
                    .top = top,
                    .width = 568,
                    .height = 20,
                    .text = Local(caption),
                    .textColour = kNavy,
                    .gradient = true,
                    .gradientColours = {kCaptionBlue, kWhite, kCaptionBlue},
                    .border = true,
                    .horizontalAlignment = 0,
                    .wordWrap = false,
                    .verticalAlignment = 1};
}

// Glyphs are 18-pixel-high picture buttons at y 1 whose images list holds the normal and hover
// pictures, with the last two entries left empty. Placed side by side, they cover 498 to 524
// (minimise), 524 to 550 (home) and 550 to 594 (close). The minimise glyph is given a null
// handler.
ControlDef TitleGlyph(const char* name, int left, int width, const char* image, const char* hoverImage,
                      const char* spokenName, Handler onClick) {
  return ControlDef{.name = name,
                    .kind = Kind::PictureButton,
                    .left = left,
                    .top = 1,
                    .width = width,
                    .height = 18,
                    .accessibleName = Local(spokenName),
                    .titleGlyph = true,
                    .images = {Media(image), Media(hoverImage), Bytes(), Bytes()},
                    .onClick = onClick};
}

// The caption is empty, so the title a screen reader gets comes from the accessible name. The
// form's events reach app/: creation fills the source with the welcome text, first activation
// fades the window in and greets on a first start, and a dropped file is imported into the source
// box.
FormDef BuildMainWindow() {
  // The two fonts share one face and differ only in size: 16 for the title label and 14 for the
  // busy label.
  const FontDef songTi16{Local("宋体-PUA"), -16};
  const FontDef songTi14{Local("宋体-PUA"), -14};
  // Several controls start hidden and are driven by the commands. The file dialog works through
  // its FileName and DialogType, and the maker link through OpenLink. The busy picture (x 230 to
  // 375, y 140 to 155) lies inside the busy label's area (x 144 to 464, y 85 to 181). The
  // translate command shows both the busy picture and the busy label.
  return FormDef{
      .name = kMainWindow,
      .width = 601,
      .height = 451,
      .caption = std::string(),
      // The title drawn in the background picture, with the label beside it.
      .accessibleName = Local("在线翻译器 - Kestara专版"),
      .background = Media("main_background.gif"),
      .inTaskbar = true,
      .alwaysOnTop = false,
      .dragAnywhere = true,
      .escCloses = true,
      .visibleAtLoad = true,
      .onCreated = OnMainWindowCreated,
      .onFirstActivated = OnMainWindowFirstActivated,
      .onMouseMove = nullptr,
      .onFileDropped = OnMainWindowFileDropped,
      .controls = {
          ControlDef{.name = kTitleLabel,
                     .kind = Kind::Label,
                     .left = 160,
                     .top = 8,
                     .width = 176,
                     .height = 16,
                     .text = Local(" -  Kestara专版"),
                     .textColour = kNavy,
                     .font = songTi16,
                     .raised = true,
                     .horizontalAlignment = 0,
                     .wordWrap = false,
                     .verticalAlignment = 1},
          ControlDef{.name = kMakerLink,
                     .kind = Kind::HyperlinkBox,
                     .left = 160,
                     .top = 112,
                     .width = 48,
                     .height = 32,
                     .visible = false,
                     .text = Local("Tavrilo"),
                     .linkTarget = Local(kMakerHomeUrl)},
          CommandButton(kSaveButton, 344, "保 存", OnSaveClick),
          ControlDef{.name = kFileDialog,
                     .kind = Kind::FileDialog,
                     .left = 32,
                     .top = 176,
                     .width = 40,
                     .height = 24,
                     .visible = false,
                     .dialogType = 0,
                     .dialogTitle = Local("选择一个文档"),
                     .dialogFilter = Local("*.txt|*.txt"),
                     .dialogFlags = kFileMustExist | kOverwritePrompt | kPathMustExist | kHideReadOnly},
          CommandButton(kHomePageButton, 509, "主 页", OnHomePageClick),
          CommandButton(kImportButton, 16, "导 入", OnImportClick),
          ControlDef{.name = kBusyPicture,
                     .kind = Kind::PictureBox,
                     .left = 230,
                     .top = 140,
                     .width = 145,
                     .height = 15,
                     .visible = false,
                     .accessibleName = Local("正在翻译"),
                     .announced = true,
                     .picture = Media("busy.gif"),
                     .border = false,
                     .animate = true},
          ControlDef{.name = kBusyLabel,
                     .kind = Kind::Label,
                     .left = 144,
                     .top = 85,
                     .width = 320,
                     .height = 96,
                     .visible = false,
                     .announced = true,
                     .text = Local("\r\n\r\n正在翻译中中,请稍候"),
                     .textColour = 0x000000,
                     .backColour = kWhite,
                     .font = songTi14,
                     .border = true,
                     .horizontalAlignment = 1,
                     .wordWrap = true},
          CommandButton(kCopyButton, 426, "复 制", OnCopyClick),
          [] {
            // A translation is read out as it arrives.
            ControlDef result = TextBox(kResultBox, 267, 162, "翻译结果");
            result.announced = true;
            return result;
          }(),
          PanelCaption(kResultCaption, 244, " 翻译结果:"),
          CommandButton(kClearButton, 180, "清 空", OnClearClick),
          CommandButton(kPasteButton, 98, "粘 贴", OnPasteClick),
          [] {
            // This is the only control in the form marked as the default button.
            ControlDef translate = CommandButton(kTranslateButton, 262, "翻译", OnTranslateClick);
            translate.defaultButton = true;
            return translate;
          }(),
          // Hidden below the bottom edge: every translation uses its first item.
          ControlDef{.name = kDirectionBox,
                     .kind = Kind::ComboBox,
                     .left = 312,
                     .top = 515,
                     .width = 168,
                     .height = 20,
                     .visible = false,
                     .tabStop = true,
                     .textColour = 0x000000,
                     .backColour = kWhite,
                     .items = {Local("中英文自动检测"), Local("英语 → 中文"), Local("中文 → 英语")},
                     .selection = 0},
          TextBox(kSourceBox, 63, 142, "原始内容"),
          PanelCaption(kSourceCaption, 40, " 原始内容:"),
          TitleGlyph(kMinimiseGlyph, 498, 26, "main_minimise.bmp", "main_minimise_hover.bmp", "最小化", nullptr),
          [] {
            // Drawn as maximise, it opens the maker's home page.
            ControlDef glyph = TitleGlyph(kHomeGlyph, 524, 26, "main_maximise.bmp", "main_maximise_hover.bmp", "最大化",
                                          OnHomeGlyphClick);
            // Gives screen readers the glyph's real action, which its maximise name and picture do
            // not.
            glyph.accessibleDescription = Local("打开作者主页");
            return glyph;
          }(),
          TitleGlyph(kCloseGlyph, 550, 44, "main_close.bmp", "main_close_hover.bmp", "关闭", OnCloseClick),
      }};
}

}  // namespace

// The form is built on the first call and kept in a function-local static. Every later call
// returns that same object, which main hands to LoadForm.
const FormDef& MainWindowForm() {
  static const FormDef form = BuildMainWindow();
  return form;
}

}  // namespace kestara
