/*
 * Assembles the main window that both two-angle-with-plate programs share, filling everything from
 * fixed values except what the WindowVariant supplies. Start runs the checks every RUN opens with
 * and hands back the inputs in cm, or nothing once it has stopped the run. The caller then
 * computes and lists its properties, and uses Description and PlateWarnings for the heading line
 * and the notes after it. SketchGap and ViewExtent serve the background sketch and the shape
 * drawing.
 */
#include "two_angle.h"

#include "frame.h"
#include "numbers.h"
#include "profile_table.h"

namespace veltra::two_angle {

const ErrorStyle kErrorStyle{"ERRORE BOX"};

namespace {

constexpr const char* kStartProfile = "L60*60*6";
constexpr const char* kNewProfile = "L80*80*8";

constexpr const char* kB1Message =
    "NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN PROGRAM";

}  // namespace

ProgramSpec Window(const WindowVariant& variant) {
  ProgramSpec spec;
  spec.title = variant.title;
  spec.caption = variant.caption;
  spec.window = {0, 0, 11400, 8145};
  spec.menus = StandardMenus();

  const InputColumn column = StandardColumn(kName);
  AddInputRow(spec, column, kName, 480, "SECTIONNAME", "SECTION1", "");
  // The designation row: the picker's button stands in the label column.
  AddBoxRow(spec, column, kDesignation, 960, "L-SEC", kStartProfile, "");
  spec.boxes.back().locked = true;
  AddInputRow(spec, column, kE, 1440, "E=", "0", "mm");
  AddGroupLabel(spec, "PL1", {8160, 1920, 1455, 375});
  AddInputRow(spec, column, kB1, 2400, "WIDTH OF PL1: B1=", "", "mm");
  AddInputRow(spec, column, kT1, 2760, "THICKNESS OF PL1: t1=", "", "mm");

  AddFrameButtons(spec, {9000, 4440, 1575, 375}, {6600, {6600, 7680, 8760, 9840}});
  spec.results = {120, variant.resultsTop, 5175, variant.resultsHeight};
  spec.saveFlag = {5400, 7200, 1095, 405};

  // The locked designation box is left out of the ring, so tabbing moves only through the typed
  // boxes.
  spec.focusRing = {kName, kE, kB1, kT1};
  // The saved fields run designation, E, B1, t1 and then the name, which is not the order of the
  // ring.
  spec.file = {variant.fileType, {kDesignation, kE, kB1, kT1, kName}, 0};
  // NEW resets to L80*80*8, while a freshly opened window starts with L60*60*6.
  spec.newSection.values = {{kName, "SECTION1"}, {kDesignation, kNewProfile}, {kE, "0"}, {kB1, ""}, {kT1, ""}};

  spec.sketch = variant.sketch;
  spec.picker = AnglePicker(kDesignation, {6720, 960, 2415, 375}, variant.view);
  spec.shape.xGrowsLeft = variant.xGrowsLeft;
  return spec;
}

std::optional<Inputs> Start(Run& run, const Boxes& boxes, RecordForm form) {
  run.ShowResults();
  run.ClearResults();
  Inputs in;
  in.designation = BoxText(boxes, kDesignation);
  if (RejectUnknownProfile(run, AngleRows(), in.designation, kErrorStyle, kDesignation)) return std::nullopt;
  in.angle = LPRO(in.designation, form);
  in.E = BoxCm(boxes, kE);
  in.B1 = BoxCm(boxes, kB1);
  in.t1 = BoxCm(boxes, kT1);
  // A B1 of zero means no plate, so the check is skipped. For example, E = 30 mm and B1 = 20 mm
  // read as 3 cm and 2 cm: the run stops and the B1 box receives "30".
  if (in.B1 != 0 && Less(in.B1, in.E)) {
    run.InputError(kErrorStyle, kB1Message);
    run.Focus(kB1);
    // E's text as typed: the next run passes this check.
    run.SetBox(kB1, BoxText(boxes, kE));
    return std::nullopt;
  }
  return in;
}

std::string Description(const Boxes& boxes, const Inputs& in, const char* platePrefix) {
  std::string line = BoxText(boxes, kName) + ":2L" + NumberText(in.angle.values[kH]);
  line += PresentPlatePart(platePrefix, in.B1, in.t1, "cm AS PL1");
  return line;
}

void PlateWarnings(Run& run, double B1, double t1) {
  const std::string b1 = "WARNING!! NOT ACCEPTABLE DATA FOR B1";
  const std::string t1Message = "WARNING!! NOT ACCEPTABLE DATA FOR t1";
  // The t1 guard keeps B1/t1 from dividing by zero. For example, B1 = 50 and t1 = 1 gives 50 > 41,
  // so that warning appears.
  if (t1 != 0 && Greater(B1 / t1, 41)) run.Warning("WARNING!! B1/t1>41", "WARNING!! B1/t1>41", kWarningTitle);
  if (B1 < 0) run.Warning(b1, b1, kWarningTitle);
  if (t1 < 0) run.Warning(t1Message, "WARNING!! NOT ACCEPTABLE DATA FOR T1", kWarningTitle);
  if (B1 > 0 && t1 == 0) run.Warning(t1Message, t1Message, kWarningTitle);
  if (t1 > 0 && B1 == 0) run.Warning(b1, b1, kWarningTitle);
}

void SketchGap(SketchBuilder& s, double mid, double gap, double from, double top) {
  s.Line(mid - gap / 2, from, mid - gap / 2, top);
  s.Line(mid + gap / 2, from, mid + gap / 2, top);
  s.Dimension(mid - gap / 2, top + 8, mid + gap / 2, top + 8);
  s.Text(mid - 4, top + 2, "E");
}

// For example, E = 3, b = 6 and B1 = 20 give E + 2b = 15, and the extent becomes 20.
double ViewExtent(double E, double b, double B1) { return ViewExtentOf({E + 2 * b, B1}, 0); }

}  // namespace veltra::two_angle
