/*
 * Builds the shared window parts of the plate programs. PlateProgram gives the frame, and
 * AddInputRow and AddGroupLabel fix the column and caption sizes, so each program passes only
 * numbers, tops and texts. AddFlangedInputs lays out the fourteen boxes whose order ReadPlates and
 * FY depend on. SetRingFileAndNew should come after the rows are added, because it reads their
 * start texts.
 */
#include "plate_form.h"

#include "frame.h"

namespace veltra::plate {

namespace {
// Labels at x 6720, boxes at x 9240 (Text1 wider), units at x 10440.
const InputColumn kColumn = StandardColumn();
}  // namespace

ProgramSpec PlateProgram(const std::string& title, const std::string& caption) {
  ProgramSpec spec;
  spec.title = title;
  spec.caption = caption;
  spec.window = {1770, 2340, 11400, 8145};
  // The input rows, buttons and handlers are added by the caller afterwards.
  spec.menus = StandardMenus();
  return spec;
}

void AddInputRow(ProgramSpec& spec, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit) {
  // Every row goes through kColumn, so labels, boxes and units line up across the programs.
  veltra::AddInputRow(spec, kColumn, number, top, label, start, unit);
}

void AddGroupLabel(ProgramSpec& spec, const std::string& caption, int left, int top) {
  veltra::AddGroupLabel(spec, caption, {left, top, 1335, 495});
}

// The box numbers must stay as they are: ReadPlates takes B1 to t6 from Text2 to Text13, and
// FlangedResults reads FY from Text14.
void AddFlangedInputs(ProgramSpec& spec) {
  AddInputRow(spec, 1, 120, "SECTIONNAME", "SECTION1", "");
  AddInputRow(spec, 2, 600, "WIDT OF TPL1 B1=", "150", "mm");
  AddInputRow(spec, 3, 1080, "THICKNESS OF TPL1 t1=", "10", "mm");
  AddInputRow(spec, 4, 1560, "WIDTH OF WPL1: B2=", "200", "mm");
  AddInputRow(spec, 5, 1920, "THICKNESS OF WPL1: t2=", "8", "mm");
  AddInputRow(spec, 6, 2400, "WIDTH OF BPL1: B3=", "150", "mm");
  AddInputRow(spec, 7, 2760, "THICKNESS OF BPL1: t3=", "10", "mm");
  AddInputRow(spec, 8, 3480, "WIDT OF TPL2 B4=", "", "mm");
  AddInputRow(spec, 9, 3840, "THICKNESS OF TPL2 t4=", "", "mm");
  AddInputRow(spec, 10, 4320, "WIDTH OF WPL2: B5=", "", "mm");
  AddInputRow(spec, 11, 4680, "THICKNESS OF WPL2: t5=", "", "mm");
  AddInputRow(spec, 12, 5160, "WIDTH OF BPL2: B6=", "", "mm");
  AddInputRow(spec, 13, 5520, "THICKNESS OF BP21: t6=", "", "mm");
  AddInputRow(spec, 14, 6000, "YIELD STRESS OF STEEL: FY=", "2400", "kg/cm^2");
  AddGroupLabel(spec, "TPL1", 5280, 720);
  AddGroupLabel(spec, "WPL1", 5280, 1680);
  AddGroupLabel(spec, "BPL1", 5280, 2520);
  AddGroupLabel(spec, "TPL2", 5280, 3600);
  AddGroupLabel(spec, "WPL2", 5280, 4440);
  AddGroupLabel(spec, "BPL2", 5280, 5280);
}

void SetRingFileAndNew(ProgramSpec& spec, const std::string& fileType, int last, int reset) {
  std::vector<int> boxes;
  // Boxes 1 to `last` in order. The same list serves as the focus ring and as the file's lines.
  for (int box = 1; box <= last; ++box) boxes.push_back(box);
  spec.focusRing = boxes;
  spec.file = {fileType, boxes};
  NewSpec& n = spec.newSection;
  // The list is cleared first, so a second call replaces it instead of adding to it.
  n.values.clear();
  for (int box = 1; box <= reset; ++box) {
    // A box number with no row resets to an empty text.
    const TextBoxSpec* b = spec.Box(box);
    n.values.emplace_back(box, b ? b->start : std::string());
  }
}

}  // namespace veltra::plate
