#include "twin_form.h"

#include "castellated_rows.h"
#include "frame.h"
#include "ipe_table.h"
#include "twin_picker.h"

namespace veltra::twin {

namespace {

// The standard column, with the name in Text11, labels and units 255 high
// and the labels right-aligned.
InputColumn Column() {
  InputColumn c = StandardColumn(kName);
  c.labelHeight = 255;
  c.labelAlign = Align::Right;
  return c;
}

// The labels of the plate rows, group by group, as the window shows them.
constexpr const char* kRowLabels[4][2] = {
    {"WIDTH OF TPL: B1=", "THICKNESS OF TPL: t1="},
    {"WIDTH OF BPL1: B2=", "THICKNESS OF BPL1: t2="},
    {"WIDTH OF BPL2: B3=", "THICKNESS OF BPL2: t3="},
    {"WIDTH OF VPL1: B4=", "THICKNESS OF VPL1: t4="},
};

}  // namespace

ProgramSpec TwinForm(const Layout& layout) {
  ProgramSpec s;
  s.title = layout.title;
  s.caption = "Veltra3  2IPE OR CIPE SECTION + TOP&BOTTOM&WEB PLATES";
  s.window = {1695, 1275, 11505, 8715};

  const InputColumn column = Column();
  AddInputRow(s, column, kName, 600, "SECTIONNAME", "SECTION1", "");
  // The designation row: the select button stands where a label would.
  AddBoxRow(s, column, kDesignation, 960, "IPE OR CPE-SEC", "IPE140", "mm");
  if (layout.hasD) AddInputRow(s, column, kD, 1560, "D=", "73", "mm");

  int box = 3;
  for (const Group& g : layout.groups) {
    AddGroupLabel(s, g.heading, {8160, g.top, 1455, 375}, {12, true, false, Align::Center});
    AddInputRow(s, column, box, g.top + 480, kRowLabels[(box - 3) / 2][0], "", "mm");
    AddInputRow(s, column, box + 1, g.top + 840, kRowLabels[(box - 3) / 2][1], "", "mm");
    box += 2;
  }
  const int lastPlate = box - 1;

  AddFrameButtons(s, {9240, layout.showTop, 1335, 375}, {layout.buttonTop, {6720, 7800, 8880, 9960}, 975, 375, "END"});
  s.results = {0, 3600, 6135, 4905};
  s.saveFlag = {2160, 3000, 855, 375};
  s.menus = BuildMenus({
      {"&FILE",
       {Command::New, Command::Run, Command::Open, Command::Save, {Command::SaveAs, "&SAVEAS"}, Command::Print,
        Command::Exit}},
      {"&HELP", {Command::About}},
  });

  // Ring and file: the name, the designation, D, then the plates; the file
  // puts the name last.
  s.focusRing = {kName, kDesignation};
  s.file = {layout.fileType, {kDesignation}, 0};
  if (layout.hasD) {
    s.focusRing.push_back(kD);
    s.file.lines.push_back(kD);
  }
  for (int n = 3; n <= lastPlate; ++n) {
    s.focusRing.push_back(n);
    s.file.lines.push_back(n);
  }
  s.file.lines.push_back(kName);

  // NEW clears SAVE only on Yes, then writes the start texts and empties the
  // plates.
  s.newSection.clearSaveBeforeQuestion = false;
  s.newSection.values = {{kName, "SECTION1"}, {kDesignation, "IPE140"}};
  if (layout.hasD) s.newSection.values.push_back({kD, "73"});
  for (int n = 3; n <= lastPlate; ++n) s.newSection.values.push_back({n, ""});

  PickerSpec picker = TwinIpePicker();
  picker.buttons = {{"Command2", "CLICK TO SELECT IPE OR CPE-SEC", {6480, 960, 2655, 405}, "", kDesignation}};
  s.picker = picker;
  s.sketch = layout.sketch;
  s.run = layout.run;
  s.draw = layout.draw;
  return s;
}

SketchBuilder TwoProfileSketch(int width, int height) {
  SketchBuilder s({0, 0}, width, height);
  s.Colours(kViolet, kWhite);
  const double mid = 96, top = 36;
  s.Profile(150, mid, 120, 70, 8, 5, true);
  s.Profile(270, mid, 120, 70, 8, 5, true);
  s.Plate(100, top - 8, 320, top);          // TPL
  s.Plate(141, mid - 30, 147.5, mid + 30);  // WPL
  s.Leader(300, top - 4, 330, top - 20, "TPL");
  s.Line(141, mid - 20, 104, mid - 36);
  s.Text(78, mid - 34, "WPL");
  s.Text(4, 18, "IPE OR CPE-SEC");
  s.Line(56, 22, 122, top + 4);
  return s;
}

void DimensionD(SketchBuilder& s, double y, double y1, double y2) {
  s.Dashed(150, y1, 150, y2, 4, 2);
  s.Dashed(270, y1, 270, y2, 4, 2);
  s.Dimension(150, y, 270, y);
  s.Text(206, y - 4, "D");
}

Drawing StandingShape(std::string_view designation, double D, double B1, double t1, double B2, double t2,
                      double B3, double t3, bool twin) {
  const ProfileTable table = TwinIpeRows();
  const ProfileRecord p = LookupProfile(table, designation);
  const double H = p[kH], bf = p[kBf], tw = p[kTw];
  if (!twin) D = 0;

  Drawing d;
  d.extent = ViewExtentOf({B1 / 2, B2 / 2, (D + bf) / 2, (t1 + H + t2) / 2});
  if (twin) {
    ipeSHAPE(d, table, designation, 50 - D / 2, 50);
    ipeSHAPE(d, table, designation, 50 + D / 2, 50);
  } else {
    ipeSHAPE(d, table, designation, 50, 50);
  }
  d.recshape5(B1, t1, 50, 50 + H / 2 + t1 / 2);  // TPL
  d.recshape5(B2, t2, 50, 50 - H / 2 - t2 / 2);  // BPL
  const double web = D / 2 + tw / 2 + t3 / 2;     // WPL on the outer face
  d.recshape5(t3, B3, 50 - web, 50);
  if (twin) d.recshape5(t3, B3, 50 + web, 50);
  d.Unclip();
  return d;
}

}  // namespace veltra::twin
