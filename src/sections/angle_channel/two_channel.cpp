#include "two_channel.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "channel_picker.h"
#include "channel_rows.h"
#include "frame.h"
#include "numbers.h"
#include "sketch.h"

namespace veltra {

namespace {

// Boxes of Form1.
enum Box {
  kDesignation = 1,
  kE = 2,           // clear gap between the toes
  kB1 = 3, kT1 = 4,  // each HPL
  kB2 = 5, kT2 = 6,  // each VPL
  kName = 11,
};

// Input errors: a message box titled "ERRORE BOX", no beep; RESULTS stays
// shown and empty.
const ErrorStyle kStyle{"ERRORE BOX"};

// The design warnings' message boxes carry this title.
constexpr const char* kWarningTitle = "Veltra";

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The drawing area of Veltra7's shape window, in twips: wider than high, so
// the view shows more along x than its extent.
constexpr int kShapeWidth = 7935;
constexpr int kShapeHeight = 5415;

// RN: checks, computes and lists the two-channel section.
Effects TwoChannelRun(const Boxes& boxes) {
  Run run;
  const std::string& designation = BoxText(boxes, kDesignation);
  run.ShowResults();
  run.ClearResults();
  if (RejectUnknownProfile(run, ChannelRows(), designation, kStyle, kDesignation)) return run.Take();
  double e = 0;
  const ProfileRecord p = UNPPRO(designation, e);
  const double A = p[kA], Ixc = p[kIx], Iyc = p[kIy], Avxc = p[kAvx], Avyc = p[kAvy], Zxc = p[kZx];
  const double h = p[kH], b = p[kBf], tf = p[kTf], tw = p[kTw];

  const double E = BoxCm(boxes, kE), B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1), B2 = BoxCm(boxes, kB2),
               t2 = BoxCm(boxes, kT2);

  if (B1 != 0 && Less(B1, E)) {
    run.InputError(kStyle,
                   "NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN PROGRAM");
    run.Focus(kB1);
    run.SetBox(kB1, BoxText(boxes, kE));
    return run.Take();
  }

  using std::pow;
  const double d = b - e + E / 2;       // y axis to a channel's centroid
  const double c = E / 2 + b + t2 / 2;  // y axis to a VPL's centre
  const double yh = h / 2 + t1 / 2;     // x axis to an HPL's centre

  const double ATOT = 2 * A + 2 * B1 * t1 + 2 * B2 * t2;
  const double Ix = 2 * Ixc + (1.0 / 12) * (2 * B1 * pow(t1, 3) + 2 * t2 * pow(B2, 3)) + 2 * B1 * t1 * pow(yh, 2);
  const double Iy =
      2 * Iyc + (1.0 / 12) * (2 * pow(B1, 3) * t1 + 2 * B2 * pow(t2, 3)) + 2 * B2 * t2 * pow(c, 2) + 2 * A * pow(d, 2);

  // The elastic moduli divide by the outer face of the HPL and of the VPL,
  // or by the farthest edge of material where a part reaches farther (a VPL
  // taller than the rest, an HPL wider than the pair, a plate of negative
  // thickness, a gap of the wrong sign). Each part as the formulas place
  // it, a negative size running the other way from where it starts:
  // - heights from the x axis (Sx): the channels from -h/2 over h; each HPL
  //   from the outer face of its flanges (+-h/2) outward over t1; each VPL
  //   from -B2/2 over B2;
  // - distances from the y axis (Sy): each channel from its toes (+-E/2)
  //   outward over b to the back of its web; each HPL from -B1/2 over B1;
  //   each VPL from the back of its web (+-(E/2 + b)) outward over t2.
  const double Sx = Ix / FarthestFibre(h / 2 + t1, FarthestEdge(0, FibreSide::Both,
                                                                {{-h / 2, h},
                                                                 PlateSpan(h / 2, t1, B1, t1),
                                                                 PlateSpan(-h / 2, -t1, B1, t1),
                                                                 PlateSpan(-B2 / 2, B2, B2, t2)}));
  const double Sy = Iy / FarthestFibre(E / 2 + b + t2, FarthestEdge(0, FibreSide::Both,
                                                                    {{-E / 2, -b},
                                                                     {E / 2, b},
                                                                     PlateSpan(-B1 / 2, B1, B1, t1),
                                                                     PlateSpan(-(E / 2 + b), -t2, B2, t2),
                                                                     PlateSpan(E / 2 + b, t2, B2, t2)}));
  const double rx = pow(Ix / ATOT, 0.5);
  const double ry = pow(Iy / ATOT, 0.5);
  const double Avx = 2 * Avxc + (5.0 / 6) * 2 * B1 * t1;
  const double Avy = 2 * Avyc + (5.0 / 6) * 2 * B2 * t2;
  const double Zx = 2 * Zxc + 0.25 * 2 * t2 * pow(B2, 2) + 2 * t1 * B1 * yh;
  const double Zy = 0.25 * 2 * t1 * pow(B1, 2) + 2 * A * d + 2 * B2 * t2 * c;
  // The closed box over the gap: walls h high of tw + t2, walls E + 2b wide
  // of t1 + tf. A negative plate that cancels a web or a flange leaves the
  // box open: no torsion constant to list.
  double J = kNaN;
  if (!NearlyEqual(tw, -t2) && !NearlyEqual(tf, -t1))
    J = 4 * pow(h * (E + 2 * b), 2) / (2 * h / (tw + t2) + 2 * (E + 2 * b) / (t1 + tf));

  const std::vector<Property> properties = {
      {"ATOT=", ATOT, 2, "cm^2"}, {"Ix=", Ix, 0, "cm^4"},   {"Iy=", Iy, 0, "cm^4"},   {"Sx=", Sx, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},     {"rx=", rx, 2, "cm"},     {"ry=", ry, 2, "cm"},     {"Avx=", Avx, 2, "cm^2"},
      {"Avy=", Avy, 2, "cm^2"},   {"Zx=", Zx, 0, "cm^3"},   {"Zy=", Zy, 0, "cm^3"},   {"J=", J, 1, "cm^4"},
  };
  if (!run.Computable(kStyle, properties)) return run.Take();

  std::string description = BoxText(boxes, kName) + ":2UNP" + NumberText(h);
  description += PresentPlatePart("+2PL", B1, t1, "cm AS HPL") + PresentPlatePart("+2PL", B2, t2, "cm AS VPL");
  run.Line(description);
  run.Properties(properties);

  // The design warnings, each a box titled "Veltra" and then its line.
  auto warn = [&run](const std::string& message, const std::string& line) { run.Warning(message, line, kWarningTitle); };
  const std::string kFor = "WARNING!! NOT ACCEPTABLE DATA FOR ";
  if (t1 != 0 && Greater(B1 / t1, 41)) warn("WARNING!! B1/t1>41", "WARNING!! B1/t1>41");
  if (t2 != 0 && Greater(B2 / t2, 41)) warn("WARNING!! B2/t2>41", "WARNING!! B2/t2>41");
  if (B1 < 0) warn(kFor + "B1", kFor + "B1");
  if (t1 < 0) warn(kFor + "t1", kFor + "T1");
  if (B2 < 0) warn(kFor + "B2", kFor + "B2");
  if (t2 < 0) warn(kFor + "t2", kFor + "t2");
  if (B1 > 0 && t1 == 0) warn(kFor + "t1", kFor + "t1");
  if (B2 > 0 && t2 == 0) warn(kFor + "t2", kFor + "t2");
  if (t1 > 0 && B1 == 0) warn(kFor + "B1", kFor + "B1");
  if (t2 > 0 && B2 == 0) warn(kFor + "B2", kFor + "B2");
  return run.Take();
}

// One channel as three red boxes, its toes at x: the two flanges, then the
// web. `opening` is +1 for a channel that opens towards +x (its web on the
// left), -1 for its mirror image.
void ChannelOutline(Drawing& d, std::string_view designation, double x, double y, double opening) {
  double ey = 0;
  const ProfileRecord r = UNPPRO(designation, ey);
  const double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  d.recshape5(bf, tf, x - opening * bf / 2, y + (H - tf) / 2);
  d.recshape5(bf, tf, x - opening * bf / 2, y - (H - tf) / 2);
  d.recshape5(tw, H - 2 * tf, x - opening * (bf - tw / 2), y);
}

// The left channel, opening towards +x, and the right one, towards -x.
void UNPSHAPE1(Drawing& d, std::string_view designation, double x, double y) {
  ChannelOutline(d, designation, x, y, +1);
}
void UNPSHAPE2(Drawing& d, std::string_view designation, double x, double y) {
  ChannelOutline(d, designation, x, y, -1);
}

// SHOW SHAPE: the channels in red, the plates in blue, centred on (50, 50)
// with y growing downward.
Drawing TwoChannelShape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const double E = BoxCm(boxes, kE);
  double ey = 0;
  const ProfileRecord r = UNPPRO(designation, ey);
  const double H = r[kH], bf = r[kBf];
  const double B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1), B2 = BoxCm(boxes, kB2), t2 = BoxCm(boxes, kT2);

  Drawing d;
  // The view: the width over the webs and the VPL (without the margin the
  // test adds), then the depth over the HPL with its margin. A size typed
  // beyond the largest double is passed over.
  const double across = E + t2 + 2 * bf, deep = H + 2 * t1 + 2;
  if (std::isfinite(across) && Greater(across + 2, d.extent)) d.extent = across;
  if (std::isfinite(deep) && Greater(deep, d.extent)) d.extent = deep;

  UNPSHAPE1(d, designation, 50 - E / 2, 50);
  UNPSHAPE2(d, designation, 50 + E / 2, 50);
  d.recshape(B1, t1, 50, 50 + H / 2 + t1 / 2);
  d.recshape(B1, t1, 50, 50 - H / 2 - t1 / 2);
  d.recshape(t2, B2, 50 + E / 2 + bf + t2 / 2, 50);
  d.recshape(t2, B2, 50 - E / 2 - bf - t2 / 2, 50);
  // The window is drawn to scale: the extent holds on its height, and its
  // width shows 7935/5415 times as much along x.
  d.Unclip(static_cast<double>(kShapeWidth) / kShapeHeight);
  return d;
}

// Veltra7's own shape window: no load step, END only hides it, y grows
// downward.
ShapeWindowSpec TwoChannelShapeWindow() {
  ShapeWindowSpec w;
  w.caption = "Form4";
  w.clientWidth = kShapeWidth;
  w.clientHeight = kShapeHeight;
  w.end = {6240, 4680, 1095, 375};
  w.endEnablesForm1 = false;
  w.loadEnablesForm1 = false;
  w.yGrowsDown = true;
  return w;
}

// The sketch in the window's upper left corner: two channels toe to toe
// enclosing a box, the HPL pair over and under the flanges, the VPL pair on
// the webs, and the gap E between the toes.
Sketch TwoChannelSketch() {
  SketchBuilder s({120, 120}, 275, 240);
  // A channel outline: back of the web at `back`, toes at `toe`.
  auto channel = [&s](double back, double toe) {
    const double top = 64, bottom = 176, flange = 9, web = toe > back ? 7 : -7;
    const double points[][2] = {{back, top},        {toe, top},           {toe, top + flange},
                                {back + web, top + flange}, {back + web, bottom - flange}, {toe, bottom - flange},
                                {toe, bottom},      {back, bottom},       {back, top}};
    for (std::size_t i = 0; i + 1 < std::size(points); ++i)
      s.Line(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1]);
  };
  channel(86, 126);
  channel(194, 154);
  s.Plate(66, 54, 214, 64);    // HPL over the top flanges
  s.Plate(66, 176, 214, 186);  // HPL under the bottom flanges
  s.Plate(78, 80, 86, 160);    // VPL on the left web
  s.Plate(194, 80, 202, 160);  // VPL on the right web
  // E between the toes, an arrow to each toe.
  s.Line(126, 76, 126, 100);
  s.Line(154, 76, 154, 100);
  s.Dimension(126, 94, 154, 94);
  s.Text(136, 112, "E");
  // Names.
  s.Leader(206, 54, 226, 34, "HPL");
  s.Leader(206, 186, 226, 206, "HPL");
  s.Line(78, 140, 52, 156);
  s.Text(26, 168, "VPL");
  s.Leader(202, 140, 226, 156, "VPL");
  s.Line(160, 170, 150, 216);
  s.Text(124, 230, "UNP-SEC");
  return s.Take();
}

}  // namespace

ProgramSpec TwoChannelProgram() {
  ProgramSpec s;
  s.title = "Veltra7";
  s.caption = "Veltra7  2UNP  SECTION + VERTICAL&HORIZONTAL PLATES";
  s.window = {0, 0, 11400, 8145};  // where the system puts new windows

  // The standard column with the name in Text11 and the captions left-aligned.
  InputColumn column = StandardColumn(kName);
  column.labelAlign = Align::Left;
  AddInputRow(s, column, kName, 480, "SECTIONNAME", "SECTION1", "");
  // The designation: locked, filled by the picker, NEW and an open; the
  // select button stands where its caption would.
  AddBoxRow(s, column, kDesignation, 960, "UNP-SEC", "UNP80", "");
  s.boxes.back().locked = true;
  AddInputRow(s, column, kE, 1440, "E=", "0", "mm");
  AddGroupLabel(s, "HPL", {8160, 1920, 1095, 435});
  AddInputRow(s, column, kB1, 2400, "WIDTH OF TPL: B1=", "", "mm");
  AddInputRow(s, column, kT1, 2760, "THICKNESS OF TPL: t1=", "", "mm");
  AddGroupLabel(s, "VPL", {8160, 3120, 1095, 435});
  AddInputRow(s, column, kB2, 3600, "WIDTH OF VPL: B2=", "", "mm");
  AddInputRow(s, column, kT2, 3960, "THICKNESS OF VPL: t2=", "", "mm");

  AddFrameButtons(s, {9000, 4440, 1575, 375}, ButtonRow{6600, {6600, 7680, 8760, 9840}});
  s.results = {120, 3720, 5175, 4335};
  s.saveFlag = {6840, 5520, 1095, 405};
  s.menus = StandardMenus();

  // The locked designation box is outside the ring.
  s.focusRing = {kName, kE, kB1, kT1, kB2, kT2};
  s.file = {"VLT7", {kDesignation, kE, kB1, kT1, kB2, kT2, kName}, 0};
  s.newSection.values = {{kName, "SECTION1"}, {kDesignation, "UNP80"}, {kE, "0"},
                         {kB1, ""},           {kT1, ""},             {kB2, ""},
                         {kT2, ""}};
  s.sketch = TwoChannelSketch();

  PickerSpec picker = ChannelPicker();
  picker.buttons = {{"SelectButton", "CLICK TO SELECT UNP-SEC", {6720, 960, 2415, 375}, "", kDesignation}};
  s.picker = picker;
  s.shape = TwoChannelShapeWindow();

  s.run = TwoChannelRun;
  s.draw = TwoChannelShape;
  return s;
}

}  // namespace veltra
