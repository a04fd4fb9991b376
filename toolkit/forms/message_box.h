// The message box's name and the names of its controls, as its form
// definition (popups/message_box_form.cpp) and its handlers address them.
#pragma once

namespace kestara {

inline constexpr char kMessageBox[] = "MessageBox";

namespace message_box {
inline constexpr char kCloseTimer[] = "时钟1";
inline constexpr char kTitle[] = "标题内容";
inline constexpr char kText[] = "信息内容";
inline constexpr char kCloseGlyph[] = "图形按钮2";
inline constexpr char kOkGlyph[] = "图形按钮1";
}  // namespace message_box

}  // namespace kestara
