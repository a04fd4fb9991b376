// The main window's name and the names of its controls, as its form
// definition (app/main_window_form.cpp), its handlers and the client
// address them.
#pragma once

namespace kestara {

inline constexpr char kMainWindow[] = "MainWindow";

namespace main_window {
inline constexpr char kTitleLabel[] = "标签1";
inline constexpr char kMakerLink[] = "超级链接框1";  // hidden: the home-page buttons open it
inline constexpr char kSaveButton[] = "按钮7";
inline constexpr char kFileDialog[] = "通用对话框1";
inline constexpr char kHomePageButton[] = "按钮6";
inline constexpr char kImportButton[] = "按钮5";
inline constexpr char kBusyPicture[] = "图片框1";
inline constexpr char kBusyLabel[] = "标签3";
inline constexpr char kCopyButton[] = "按钮4";
inline constexpr char kResultBox[] = "编辑框2";
inline constexpr char kResultCaption[] = "标签2";
inline constexpr char kClearButton[] = "按钮3";
inline constexpr char kPasteButton[] = "按钮2";
inline constexpr char kTranslateButton[] = "按钮1";
inline constexpr char kDirectionBox[] = "组合框1";
inline constexpr char kSourceBox[] = "编辑框1";
inline constexpr char kSourceCaption[] = "标签4";
inline constexpr char kMinimiseGlyph[] = "图形按钮3";
inline constexpr char kHomeGlyph[] = "图形按钮2";
inline constexpr char kCloseGlyph[] = "图形按钮1";
}  // namespace main_window

}  // namespace kestara
