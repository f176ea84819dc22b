#include "channel_picker.h"

#include "channel_rows.h"
#include "profile_picker.h"

namespace veltra {

PickerSpec ChannelPicker() {
  PickerSpec p;
  p.caption = "SELECT UNP-SEC";
  // Two columns of five, the rows 360 twips apart from 240 down.
  static constexpr OptionColumn kColumns[] = {{360, 5}, {2040, 5}};
  p.options = OptionsInColumns(ChannelRows(), kColumns, 240, 360);
  p.initial = 1;  // UNP80
  p.properties = PropertyView(ChannelRows(), CommonViewLines(), RecordForm::Short);
  return p;
}

}  // namespace veltra
