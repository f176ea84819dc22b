/*
 * Turns a profile table into picker content: option buttons placed column by column in table
 * order, and a callable that gives a designation's property lines for Form2.
 */
#include "profile_picker.h"

namespace veltra {

std::vector<PickerOption> OptionsInColumns(const ProfileTable& table, std::span<const OptionColumn> columns, int top,
                                           int pitch) {
  std::vector<PickerOption> options;
  std::size_t k = 0;
  for (const OptionColumn& c : columns) {
    // k runs on across columns, so each column starts where the last stopped; the loop ends when
    // rows run out, e.g. two 5-row columns over 9 rows give the second column 4 options.
    for (std::size_t row = 0; row < c.rows && k < table.size(); ++row, ++k) {
      PickerOption o;
      o.designation = std::string(table[k].designation);
      o.at = {c.left, top + pitch * static_cast<int>(row)};
      o.width = c.width;
      options.push_back(std::move(o));
    }
  }
  return options;
}

std::function<std::vector<std::string>(const std::string&)> PropertyView(ProfileTable table,
                                                                          std::span<const PropertyViewLine> lines,
                                                                          RecordForm form) {
  // The captured table copies only its spans, so its rows, like `lines`, must outlive the
  // callable.
  return [table, lines, form](const std::string& designation) {
    return ProfilePropertyLines(table, designation, lines, form);
  };
}

}  // namespace veltra
