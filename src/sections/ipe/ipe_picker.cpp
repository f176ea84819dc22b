#include "ipe_picker.h"

#include "ipe_table.h"

namespace veltra {

PickerSpec IpePicker() {
  PickerSpec p;
  p.caption = "SELECT IPE-SEC";
  p.clientWidth = 6030;
  p.clientHeight = 2115;
  p.position = Point{2760, 3750};
  p.ok = {4440, 120, 1455, 375};
  p.cancel = {4440, 600, 1455, 375};
  p.view = {4440, 1080, 1455, 375};
  p.optionWidth = 1215;
  p.optionHeight = 255;
  // Two columns: five rows on the left, four on the right, 360 twips apart.
  ProfileTable rows = IpeRows();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    int column = k < 5 ? 0 : 1;
    int row = static_cast<int>(column == 0 ? k : k - 5);
    p.options.push_back({std::string(rows[k].designation), Point{column == 0 ? 360 : 2040, 240 + 360 * row}, {}, 0});
  }
  p.initial = 1;  // IPE140
  p.properties = IpePropertyLines;
  return p;
}

}  // namespace veltra
