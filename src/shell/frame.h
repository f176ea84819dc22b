// Builders of the parts of a Form1 that every family of programs places in
// its own columns: the input rows (label, box, unit), group captions, the
// frame buttons and the menus.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "program.h"

namespace veltra {

// Where a program's input column stands, in twips: the label, the box (the
// name box may be wider) and the unit label of each row.
struct InputColumn {
  int labelLeft, labelWidth;
  int boxLeft, boxWidth;
  int unitLeft, unitWidth;
  int rowHeight = 315;
  int nameBoxWidth = 0;   // width of the name box when it differs; 0: boxWidth
  Align labelAlign = Align::Center;
  Align boxAlign = Align::Center;
  Align unitAlign = Align::Center;
  double points = 8;
  int nameBox = 1;        // the box that holds the section's name
  int labelHeight = 0;    // height of the label and the unit label; 0: rowHeight
};

// The input column of the frame's 11400-twip-wide window: labels at x 6720
// (2415 wide), boxes at x 9240 (1095 wide, the name box `nameBox` 1935),
// unit labels at x 10440 (735 wide), rows 315 high. A program changes only
// what its window does otherwise (alignment, label heights).
InputColumn StandardColumn(int nameBox = 1);

// One row of the column at `top`: box TextN with its start text, its label
// (which messages about the box name) and, unless empty, its unit label.
void AddInputRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit);

// A row whose label place the program fills itself (with a select button,
// or a label of its own size): the box, named `name` in messages, and its
// unit label unless empty.
void AddBoxRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& name,
               const std::string& start, const std::string& unit);

// How a caption over a group of rows is written.
struct CaptionStyle {
  double points = 12;
  bool bold = true;
  bool italic = false;
  Align align = Align::Left;
  std::optional<std::uint32_t> background = std::nullopt;  // BGR; none: the window's
};

// A caption over a group of rows.
void AddGroupLabel(ProgramSpec& spec, const std::string& caption, Rect rect, const CaptionStyle& style = {});

// A frame button: "show" (SHOW SHAPE), RUN, NEW, EXIT (captioned "EXIT" or
// "END"), ABOUT.
void AddButton(ProgramSpec& spec, Command command, Rect rect, const std::string& caption = {});

// RUN, NEW, EXIT and ABOUT side by side, in that order, at `top`.
struct ButtonRow {
  int top;
  std::array<int, 4> lefts;
  int width = 975, height = 375;
  std::string exitCaption = "EXIT";
};

// SHOW SHAPE at `show`, then the row of the other four.
void AddFrameButtons(ProgramSpec& spec, Rect show, const ButtonRow& row);

// ---- Menus ----

// One entry as a program lists it: a standard command, whose name, caption,
// shortcut and state come from the frame's catalogue unless the program
// gives its own caption or key; or an entry of the program's own.
//   NEW "&NEW" Ctrl+N, RUN "&RUN" F5, PRINT "&PRINT" Ctrl+P (disabled),
//   OPEN "&OPEN" Ctrl+O, SAVE "&SAVE" Ctrl+S, SAVEAS "S&AVEAS",
//   EXIT "E&XIT" Ctrl+E, ABOUT "A&BOUT" Ctrl+B.
// A command without an entry in the catalogue throws std::invalid_argument.
struct MenuEntry {
  MenuEntry(Command command);  // NOLINT(google-explicit-constructor): a list reads as the menu
  MenuEntry(Command command, std::string caption);
  MenuEntry(Command command, std::string caption, std::string shortcut);
  MenuEntry(MenuItemSpec own);  // NOLINT(google-explicit-constructor)

  MenuItemSpec item;
};

// One menu as a program lists it: its caption ("&FILE", "FILE", ...) and
// its entries in order. The menu is named MEN and its caption without "&".
struct MenuListing {
  std::string caption;
  std::vector<MenuEntry> entries;
};

// The menus, in the order listed.
std::vector<MenuSpec> BuildMenus(const std::vector<MenuListing>& menus);

// The standard frame's menus: "&FILE" with NEW, RUN, PRINT, OPEN, SAVE,
// SAVEAS and EXIT, and "&HELP" with ABOUT.
std::vector<MenuSpec> StandardMenus();

}  // namespace veltra
