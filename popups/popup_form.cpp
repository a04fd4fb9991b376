// The slide-up notification popup.
#include "build_config.h"
#include "popups/popup_form.h"

#include "popups/notification.h"
#include "toolkit/forms/popup.h"
#include "toolkit/media.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using namespace popup;

// Every timer starts with period 0 and so stays idle until a handler sets a period: placing starts
// the delay, the delay starts the rise, the rise starts the blink.
ControlDef Timer(const char* name, Handler onTick) {
  return ControlDef{.name = name, .kind = Kind::Timer, .period = 0, .onTimer = onTick};
}

ControlDef PictureButton(const char* name, int left, int top, int width, int height, const char* image,
                         const char* hoverImage, const char* spokenName, bool titleGlyph, Handler onClick) {
  // Only the first two of the four image slots are filled, with the normal and hover pictures; the
  // spoken name goes through Local like the other texts.
  return ControlDef{.name = name,
                    .kind = Kind::PictureButton,
                    .left = left,
                    .top = top,
                    .width = width,
                    .height = height,
                    .handCursor = true,
                    .accessibleName = Local(spokenName),
                    .titleGlyph = titleGlyph,
                    .images = {Media(image), Media(hoverImage), Bytes(), Bytes()},
                    .onClick = onClick};
}

// The form has an empty caption, stays out of the taskbar and is hidden at load; it is not on top
// until the rise's last step sets AlwaysOnTop. The two close controls both start the fade-out,
// while the view button opens the link and destroys the form at once.
FormDef BuildPopup() {
  const FontDef songTi14{Local("宋体-PUA"), -14};
  const FontDef songTi16{Local("宋体-PUA"), -16};
  // The two buttons sit side by side at top 218 (x 80 and 176, 80×25 each); the drop and close
  // glyphs cover x 249 to 317 across the top, 8 px short of the 325 px width.
  return FormDef{.name = kPopup,
                 .width = 325,
                 .height = 262,
                 .caption = std::string(),
                 .titleControl = kTitle,
                 .descriptionControl = kContent,
                 .background = Media("popup_background.gif"),
                 .inTaskbar = false,
                 .alwaysOnTop = false,
                 .dragAnywhere = true,
                 .escCloses = true,
                 .visibleAtLoad = false,
                 .onCreated = OnNotificationCreated,
                 .onFirstActivated = nullptr,
                 .onMouseMove = OnNotificationMouseMoved,
                 .onFileDropped = nullptr,
                 .controls = {
                     Timer(kAutoCloseTimer, OnAutoCloseTick),
                     Timer(kFadeOutTimer, OnFadeOutTick),
                     ControlDef{.name = kContent,
                                .kind = Kind::Label,
                                .left = 13,
                                .top = 32,
                                .width = 298,
                                .height = 171,
                                .text = Local("本人是电脑盲，完全不知道什么叫复制粘贴\r\n\r\n"
                                              "现在也不清楚自己如何把这些内容传上了网络\r\n\r\n"
                                              "同时，本人是文盲，并不明白上文的意思\r\n\r\n"
                                              "故本人不对以上内容负法律责任，请不要跨省追捕\r\n\r\n"
                                              "要详查请自己联系原作者，谢谢！"),
                                .textColour = 0x000000,
                                .backColour = 0xFFFFFF,
                                .font = songTi14,
                                .border = false,
                                .horizontalAlignment = 0,
                                .wordWrap = true},
                     ControlDef{.name = kContentBackground,
                                .kind = Kind::Label,
                                .left = 8,
                                .top = 28,
                                .width = 308,
                                .height = 180,
                                .backColour = 0xFFFFFF,
                                .font = songTi14,
                                .border = false,
                                .wordWrap = true},
                     ControlDef{.name = kLink,
                                .kind = Kind::HyperlinkBox,
                                .left = 24,
                                .top = 216,
                                .width = 48,
                                .height = 32,
                                .visible = false,
                                .text = Local("Tavrilo"),
                                .linkTarget = Local(kMakerHomeUrl)},
                     ControlDef{.name = kTitle,
                                .kind = Kind::Label,
                                .left = 30,
                                .top = 5,
                                .width = 215,
                                .height = 18,
                                .visible = false,
                                .text = Local("官方公告消息"),
                                .textColour = 0x800000,
                                .font = songTi16,
                                .border = false,
                                .raised = true,
                                .horizontalAlignment = 0,
                                .wordWrap = false,
                                .verticalAlignment = 1},
                     Timer(kStartDelayTimer, OnStartDelayTick),
                     Timer(kBlinkTimer, OnBlinkTick),
                     Timer(kRiseTimer, OnRiseTick),
                     PictureButton(kCloseButton, 176, 218, 80, 25, "popup_close_button.gif",
                                   "popup_close_button_hover.gif", "关闭", false, OnNotificationCloseClick),
                     PictureButton(kViewButton, 80, 218, 80, 25, "popup_view_button.gif", "popup_view_button_hover.gif",
                                   "查看", false, OnNotificationViewClick),
                     PictureButton(kDropGlyph, 249, 1, 25, 17, "popup_minimise.gif", "popup_minimise_hover.gif",
                                   "最小化", true, OnNotificationDropClick),
                     PictureButton(kCloseGlyph, 274, 1, 43, 17, "popup_close.gif", "popup_close_hover.gif", "关闭",
                                   true, OnNotificationCloseGlyphClick),
                 }};
}

}  // namespace

const FormDef& PopupForm() {
  // The function-local static is built once, on first call, and lives for the rest of the program,
  // so every LoadForm gets the same definition.
  static const FormDef form = BuildPopup();
  return form;
}

}  // namespace kestara
