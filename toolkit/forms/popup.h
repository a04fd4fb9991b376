// The notification popup's name and the names of its controls, as its
// form definition (popups/popup_form.cpp) and its handlers address them.
#pragma once

namespace kestara {

inline constexpr char kPopup[] = "Popup";

namespace popup {
inline constexpr char kAutoCloseTimer[] = "自动关闭";
inline constexpr char kFadeOutTimer[] = "时钟4";
inline constexpr char kContent[] = "公告内容";
inline constexpr char kContentBackground[] = "标签2";
inline constexpr char kLink[] = "网址";
inline constexpr char kTitle[] = "标题内容";
inline constexpr char kStartDelayTimer[] = "时钟2";
inline constexpr char kBlinkTimer[] = "时钟3";
inline constexpr char kRiseTimer[] = "时钟1";
inline constexpr char kCloseButton[] = "关闭";
inline constexpr char kViewButton[] = "查看";
inline constexpr char kDropGlyph[] = "图形按钮3";
inline constexpr char kCloseGlyph[] = "图形按钮1";
}  // namespace popup

}  // namespace kestara
