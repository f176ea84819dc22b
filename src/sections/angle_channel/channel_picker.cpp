#include "channel_picker.h"

#include "channel_rows.h"

namespace veltra {

PickerSpec ChannelPicker() {
  PickerSpec p;
  p.caption = "SELECT UNP-SEC";
  p.clientWidth = 6030;
  p.clientHeight = 2115;
  p.ok = {4440, 120, 1455, 375};
  p.cancel = {4440, 600, 1455, 375};
  p.view = {4440, 1080, 1455, 375};
  p.optionWidth = 1215;
  p.optionHeight = 255;
  // Rows 360 twips apart; the first five on the left, the next five on the right.
  const ProfileTable rows = ChannelRows();
  for (std::size_t k = 0; k < rows.size(); ++k)
    p.options.push_back({std::string(rows[k].designation),
                         Point{k < 5 ? 360 : 2040, 240 + 360 * static_cast<int>(k % 5)}, {}, 0});
  p.initial = 1;  // UNP80
  p.properties = ChannelPropertyLines;
  return p;
}

std::vector<std::string> ChannelPropertyLines(const std::string& designation) {
  return ProfilePropertyLines(ChannelRows(), designation, CommonViewLines(), RecordForm::Short);
}

}  // namespace veltra
