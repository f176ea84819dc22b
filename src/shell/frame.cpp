/*
 * Appends controls and menus to a ProgramSpec. Each input row is a label, a box and an optional
 * unit placed by an InputColumn. Group labels and command buttons are appended as well, and the
 * menus are built from standard entries by command. Each list in the spec grows in call order,
 * which is the order of its controls.
 */
#include "frame.h"

#include <stdexcept>
#include <utility>

namespace veltra {

InputColumn StandardColumn(int nameBox) {
  // Bound in InputColumn's member order; only nameBox is set afterwards.
  InputColumn c{6720, 2415, 9240, 1095, 10440, 735, 315, 1935};
  c.nameBox = nameBox;
  return c;
}

void AddBoxRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& name,
               const std::string& start, const std::string& unit) {
  // Only the name box may be wider, and only when nameBoxWidth is positive; a zero labelHeight
  // falls back to rowHeight.
  const int width = number == column.nameBox && column.nameBoxWidth > 0 ? column.nameBoxWidth : column.boxWidth;
  const int labelHeight = column.labelHeight > 0 ? column.labelHeight : column.rowHeight;
  spec.boxes.push_back({number, {column.boxLeft, top, width, column.rowHeight}, start, name, column.boxAlign});
  // An empty unit adds no unit label.
  if (!unit.empty())
    spec.labels.push_back(
        {unit, {column.unitLeft, top, column.unitWidth, labelHeight}, column.points, false, column.unitAlign});
}

void AddInputRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit) {
  const int labelHeight = column.labelHeight > 0 ? column.labelHeight : column.rowHeight;
  spec.labels.push_back(
      {label, {column.labelLeft, top, column.labelWidth, labelHeight}, column.points, false, column.labelAlign});
  // The row's label text also becomes the box's name.
  AddBoxRow(spec, column, number, top, label, start, unit);
}

void AddGroupLabel(ProgramSpec& spec, const std::string& caption, Rect rect, const CaptionStyle& style) {
  LabelSpec label{caption, rect, style.points, style.bold, style.align};
  label.italic = style.italic;
  label.background = style.background;
  spec.labels.push_back(std::move(label));
}

void AddButton(ProgramSpec& spec, Command command, Rect rect, const std::string& caption) {
  const char* name = "";
  const char* standard = "";
  // A command not listed here gets an empty name, and an empty caption unless one is given.
  switch (command) {
    case Command::ShowShape: name = "show"; standard = "SHOW SHAPE"; break;
    case Command::Run: name = "RUN"; standard = "RUN"; break;
    case Command::New: name = "NEW"; standard = "NEW"; break;
    case Command::Exit: name = "EXIT"; standard = "EXIT"; break;
    case Command::About: name = "ABOUT"; standard = "ABOUT"; break;
    default: break;
  }
  spec.buttons.push_back({name, caption.empty() ? standard : caption, rect, command});
}

void AddFrameButtons(ProgramSpec& spec, Rect show, const ButtonRow& row) {
  AddButton(spec, Command::ShowShape, show);
  const Command commands[] = {Command::Run, Command::New, Command::Exit, Command::About};
  // The i-th left places the i-th of Run, New, Exit and About; fewer lefts leave the later buttons
  // out, and only Exit takes a caption of its own.
  for (std::size_t i = 0; i < row.lefts.size(); ++i)
    AddButton(spec, commands[i], {row.lefts[i], row.top, row.width, row.height},
              commands[i] == Command::Exit ? row.exitCaption : std::string());
}

namespace {

MenuItemSpec StandardEntry(Command command) {
  switch (command) {
    case Command::New: return {"MENNEW", "&NEW", "Ctrl+N", true, command};
    case Command::Run: return {"MENRUN", "&RUN", "F5", true, command};
    case Command::Print: return {"MENPRINT", "&PRINT", "Ctrl+P", false, command};
    case Command::Open: return {"MENOPEN", "&OPEN", "Ctrl+O", true, command};
    case Command::Save: return {"MENSAVE", "&SAVE", "Ctrl+S", true, command};
    case Command::SaveAs: return {"MENSAVEAS", "S&AVEAS", "", true, command};
    case Command::Exit: return {"MENEXIT", "E&XIT", "Ctrl+E", true, command};
    case Command::About: return {"MENABOUT", "A&BOUT", "Ctrl+B", true, command};
    case Command::None:
    case Command::ShowShape: break;
  }
  // None and ShowShape have no standard menu entry, so asking for one throws.
  throw std::invalid_argument("no standard menu entry for this command");
}

}  // namespace

MenuEntry::MenuEntry(Command command) : item(StandardEntry(command)) {}

MenuEntry::MenuEntry(Command command, std::string caption) : item(StandardEntry(command)) {
  item.caption = std::move(caption);
}

// Delegating sets the caption first, then the shortcut replaces the standard one.
MenuEntry::MenuEntry(Command command, std::string caption, std::string shortcut) : MenuEntry(command, std::move(caption)) {
  item.shortcut = std::move(shortcut);
}

MenuEntry::MenuEntry(MenuItemSpec own) : item(std::move(own)) {}

std::vector<MenuSpec> BuildMenus(const std::vector<MenuListing>& menus) {
  std::vector<MenuSpec> out;
  for (const MenuListing& m : menus) {
    std::string name = "MEN";
    // The menu name is "MEN" followed by the caption without '&': "&FILE" gives "MENFILE".
    for (char c : m.caption)
      if (c != '&') name += c;
    MenuSpec menu{name, m.caption, {}};
    for (const MenuEntry& e : m.entries) menu.items.push_back(e.item);
    out.push_back(std::move(menu));
  }
  return out;
}

std::vector<MenuSpec> StandardMenus() {
  // The entries keep this order within their menus, FILE before HELP.
  return BuildMenus({
      {"&FILE",
       {Command::New, Command::Run, Command::Print, Command::Open, Command::Save, Command::SaveAs, Command::Exit}},
      {"&HELP", {Command::About}},
  });
}

}  // namespace veltra
