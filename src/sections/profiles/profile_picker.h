// What every profile picker builds from its table: the option buttons laid
// out in columns, one per row in table order, and the property view Form2
// lists for the selected designation.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "profile_table.h"
#include "program.h"

namespace veltra {

// One column of options: its left edge, how many of the table's rows stand
// in it (the next ones in table order) and the options' width (0: the
// picker's optionWidth).
struct OptionColumn {
  int left;
  std::size_t rows;
  int width = 0;
};

// One option per row of the table, in table order, filling the columns from
// left to right and each column from the top: its first option's top edge at
// `top`, the next ones `pitch` lower. Each option shows its designation.
// Rows past the columns' count get no option.
std::vector<PickerOption> OptionsInColumns(const ProfileTable& table, std::span<const OptionColumn> columns, int top,
                                           int pitch);

// Form2's lines for a designation of the table: the designation, then one
// line per entry of `lines` (label, value as the table holds it, unit).
// `lines` must outlive the picker: pass a static list such as
// CommonViewLines().
std::function<std::vector<std::string>(const std::string&)> PropertyView(ProfileTable table,
                                                                          std::span<const PropertyViewLine> lines,
                                                                          RecordForm form = RecordForm::Full);

}  // namespace veltra
