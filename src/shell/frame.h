// Builders of the parts of a Form1 that every family of programs places in
// its own columns: the input rows (label, box, unit), group captions and the
// frame buttons.
#pragma once

#include <string>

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
};

// One row of the column at `top`: box TextN with its start text, its label
// (which messages about the box name) and, unless empty, its unit label.
void AddInputRow(ProgramSpec& spec, const InputColumn& column, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit);

// A caption over a group of rows, bold unless told otherwise.
void AddGroupLabel(ProgramSpec& spec, const std::string& caption, Rect rect, double points = 12,
                   bool bold = true, Align align = Align::Left);

// A frame button: "show" (SHOW SHAPE), RUN, NEW, EXIT (captioned "EXIT" or
// "END"), ABOUT.
void AddButton(ProgramSpec& spec, Command command, Rect rect, const std::string& caption = {});

}  // namespace veltra
