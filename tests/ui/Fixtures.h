#pragma once
// Small windows for the toolkit's tests and what their handlers saw.

#include <string>
#include <vector>

#include "ui/Headless.h"
#include "ui/Ui.h"

namespace fixture {

// Every handler of the fixtures appends "<event>:<designed name of eventSource()>".
extern std::vector<std::string> events;

// A window with one control of every kind. Names: "标签1" Label, "按钮1" Button,
// "图片按钮1" ImageButton, "选择框1" CheckBox, "编辑框1" EditBox (integer filter),
// "富文本框1" RichEditBox, "组合框1" ComboBox (items 甲 乙 丙), "图片框1" PictureBox with
// "标签2" inside, "外形框1" ShapeBox with "外形框2" inside holding "标签3" (tag 7),
// "透明标签1" TransparentLabel (hidden) over "按钮2", "气泡1" BalloonTip,
// "高级表格1" Grid 3 x 3 with header row, "选择夹1" TabControl with tabs 甲 乙 丙 and
// "标签4" on page 1. Title "测试窗口".
const ui::WindowLayout& everyKindWindow();
// A second window, title "第二窗口", with a button "按钮1" whose click destroys the window.
const ui::WindowLayout& closingWindow();

std::string utf8(const Text& t);
// Rows joined by "\n", cells by "|", as UTF-8.
std::string dump(const ui::Control& grid);

}  // namespace fixture
