#include "frame.h"

namespace veltra {

void AddInputRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit) {
  int width = number == column.nameBox && column.nameBoxWidth > 0 ? column.nameBoxWidth : column.boxWidth;
  spec.boxes.push_back({number, {column.boxLeft, top, width, column.rowHeight}, start, label, column.boxAlign});
  spec.labels.push_back(
      {label, {column.labelLeft, top, column.labelWidth, column.rowHeight}, column.points, false, column.labelAlign});
  if (!unit.empty())
    spec.labels.push_back(
        {unit, {column.unitLeft, top, column.unitWidth, column.rowHeight}, column.points, false, column.unitAlign});
}

void AddGroupLabel(ProgramSpec& spec, const std::string& caption, Rect rect, double points, bool bold, Align align) {
  spec.labels.push_back({caption, rect, points, bold, align});
}

void AddButton(ProgramSpec& spec, Command command, Rect rect, const std::string& caption) {
  const char* name = "";
  const char* standard = "";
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

}  // namespace veltra
