// The message box's form: its name, the names of its controls, its
// definition.
#pragma once

#include "toolkit/form_def.h"

namespace kestara {

inline constexpr char kMessageBox[] = "MessageBox";

namespace message_box {
inline constexpr char kCloseTimer[] = "时钟1";
inline constexpr char kTitle[] = "标题内容";
inline constexpr char kText[] = "信息内容";
inline constexpr char kCloseGlyph[] = "图形按钮2";
inline constexpr char kOkGlyph[] = "图形按钮1";
}  // namespace message_box

const FormDef& MessageBoxForm();

}  // namespace kestara
