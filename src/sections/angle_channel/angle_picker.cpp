/*
 * Builds the angle picker's spec and its property view lines from the angle table. ViewLines picks
 * the line layout for a view: the common lines plus Ey, and for principal axes five more lines.
 * AnglePropertyLines passes that layout and a record form to ProfilePropertyLines. AnglePicker
 * wires it into the picker's properties callback.
 */
#include "angle_picker.h"

#include <span>

#include "angle_rows.h"
#include "profile_picker.h"

namespace veltra {

namespace {

// Copies the lines of `first`, then appends `more` in order.
std::vector<PropertyViewLine> Joined(std::span<const PropertyViewLine> first,
                                     std::initializer_list<PropertyViewLine> more) {
  std::vector<PropertyViewLine> lines(first.begin(), first.end());
  lines.insert(lines.end(), more);
  return lines;
}

std::span<const PropertyViewLine> ViewLines(AngleView view) {
  // The layouts are built once on the first call and then kept, so the spans returned below stay
  // valid after the return.
  static const std::vector<PropertyViewLine> legs = Joined(CommonViewLines(), {{"Ey=", kEy, "cm"}});
  static const std::vector<PropertyViewLine> principal = Joined(legs, {
                                                                          {"Ino=", kIno, "cm^4"},
                                                                          {"Sno=", kSno, "cm^3"},
                                                                          {"Rno=", kRno, "cm"},
                                                                          {"Isai=", kIsai, "cm^4"},
                                                                          {"Rsai=", kRsai, "cm"},
                                                                      });
  // LegsShort shares the legs layout; only the record form chosen below differs.
  return view == AngleView::PrincipalAxes ? principal : legs;
}

}  // namespace

std::vector<std::string> AnglePropertyLines(const std::string& designation, AngleView view) {
  return ProfilePropertyLines(AngleRows(), designation, ViewLines(view),
                              view == AngleView::LegsShort ? RecordForm::Short : RecordForm::Full);
}

PickerSpec AnglePicker(int target, Rect selectButton, AngleView view) {
  PickerSpec p;
  p.caption = "SELECT L-SEC";
  p.optionWidth = 1575;
  // Options 0 to 2 down the left column, 3 to 5 down the right one, 480
  // twips apart. Each shows the designation it yields.
  static constexpr OptionColumn kColumns[] = {{360, 3}, {2160, 3}};
  p.options = OptionsInColumns(AngleRows(), kColumns, 240, 480);
  p.initial = 1;  // L70*70*7
  p.buttons = {{"SelectButton", "CLICK TO SELECT L-SEC", selectButton, "", target}};
  // The lambda captures `view` by value, so each picker keeps the view it was built with.
  p.properties = [view](const std::string& designation) { return AnglePropertyLines(designation, view); };
  return p;
}

}  // namespace veltra
