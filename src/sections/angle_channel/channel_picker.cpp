#include "channel_picker.h"

#include "channel_rows.h"
#include "profile_picker.h"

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
  // Two columns of five, 360 twips apart.
  static constexpr OptionColumn kColumns[] = {{360, 5}, {2040, 5}};
  p.options = OptionsInColumns(ChannelRows(), kColumns, 240, 360);
  p.initial = 1;  // UNP80
  p.properties = PropertyView(ChannelRows(), CommonViewLines(), RecordForm::Short);
  return p;
}

}  // namespace veltra
