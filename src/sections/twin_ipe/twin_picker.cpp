#include "twin_picker.h"

#include "castellated_rows.h"
#include "profile_picker.h"

namespace veltra {

PickerSpec TwinIpePicker() {
  PickerSpec p;
  p.caption = "SELECT IPE OR CIPE-SEC";
  p.clientWidth = 10095;
  p.clientHeight = 3150;
  p.position = Point{2760, 3750};
  p.ok = {8520, 720, 1455, 375};
  p.cancel = {8520, 1200, 1455, 375};
  p.view = {8520, 1680, 1455, 375};
  p.optionWidth = 1215;
  p.optionHeight = 255;
  // The IPE rows in two columns, the castellated rows, wider, in three; the
  // rows 360 twips apart.
  static constexpr OptionColumn kColumns[] = {{360, 5}, {2040, 4}, {3480, 5, 1455}, {5040, 5, 1455}, {6720, 6, 1455}};
  p.options = OptionsInColumns(TwinIpeRows(), kColumns, 840, 360);
  // Each heading centred over its group of columns.
  p.headings = {
      {"IPE-SECTIONS", {360, 360, 2040 + 1215 - 360, 375}, 10, true, Align::Center},
      {"CIPE-SECTIONS", {3480, 360, 6720 + 1455 - 3480, 375}, 10, true, Align::Center},
  };
  p.initial = 1;  // IPE140
  p.properties = PropertyView(TwinIpeRows(), CommonViewLines());
  p.form2Position = Point{2820, 4890};
  return p;
}

}  // namespace veltra
