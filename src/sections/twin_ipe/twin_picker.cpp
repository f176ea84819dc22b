#include "twin_picker.h"

#include "castellated_rows.h"

namespace veltra {

namespace {

// The option columns: left edge, option width, rows, first row of the table.
struct Column {
  int x, width;
  std::size_t first, count;
};
constexpr Column kColumns[] = {
    {360, 1215, 0, 5}, {2040, 1215, 5, 4},                         // IPE
    {3480, 1455, 9, 5}, {5040, 1455, 14, 5}, {6720, 1455, 19, 6},  // CIPE
};
constexpr int kFirstRow = 840, kRowStep = 360;

std::vector<std::string> TwinPropertyLines(const std::string& designation) {
  return ProfilePropertyLines(TwinIpeRows(), designation);
}

}  // namespace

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
  const ProfileTable rows = TwinIpeRows();
  for (const Column& c : kColumns)
    for (std::size_t k = 0; k < c.count; ++k)
      p.options.push_back({std::string(rows[c.first + k].designation),
                           Point{c.x, kFirstRow + kRowStep * static_cast<int>(k)}, {}, c.width == 1215 ? 0 : c.width});
  // Each heading centred over its group of columns.
  p.headings = {
      {"IPE-SECTIONS", {360, 360, 2040 + 1215 - 360, 375}, 10, true, Align::Center},
      {"CIPE-SECTIONS", {3480, 360, 6720 + 1455 - 3480, 375}, 10, true, Align::Center},
  };
  p.initial = 1;  // IPE140
  p.properties = TwinPropertyLines;
  p.form2Position = Point{2820, 4890};
  return p;
}

}  // namespace veltra
