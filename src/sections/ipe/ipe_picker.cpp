#include "ipe_picker.h"

#include "ipe_rows.h"
#include "profile_picker.h"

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
  static constexpr OptionColumn kColumns[] = {{360, 5}, {2040, 4}};
  p.options = OptionsInColumns(IpeRows(), kColumns, 240, 360);
  p.initial = 1;  // IPE140
  p.properties = PropertyView(IpeRows(), CommonViewLines());
  return p;
}

}  // namespace veltra
