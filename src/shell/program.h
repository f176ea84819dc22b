// What a section program supplies to the frame: its window as data (controls
// with their places in twips, captions, start texts, menus, focus ring, file
// type and line list) and its pure operations (run and drawing).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing.h"
#include "effects.h"

namespace veltra {

// The system colours the programs' windows use, BGR.
inline constexpr std::uint32_t kTooltipColour = 0xE1FFFF;  // RGB 255, 255, 225
inline constexpr std::uint32_t kDesktopColour = 0x808000;  // RGB 0, 128, 128

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;  // twips
};

struct Point {
  int x = 0, y = 0;  // twips
};

enum class Align { Left, Center, Right };

struct TextBoxSpec {
  int number;            // n of TextN
  Rect rect;
  std::string start;     // text at start-up
  std::string label;     // caption of its label, named in messages about it
  Align align = Align::Center;
  bool locked = false;   // takes the focus but cannot be typed into
};

struct LabelSpec {
  std::string caption;
  Rect rect;
  double points = 8;     // font size
  bool bold = false;
  Align align = Align::Left;
  bool autoSize = false;  // sized to its text
  bool italic = false;
  std::optional<std::uint32_t> background = std::nullopt;  // BGR; none: the window's own shows through
};

enum class Command { None, New, Run, Print, Open, Save, SaveAs, Exit, About, ShowShape };

struct ButtonSpec {
  std::string name;      // RUN, NEW, EXIT, ABOUT, show
  std::string caption;
  Rect rect;
  Command command;
};

struct MenuItemSpec {
  std::string name;      // MENNEW, ...
  std::string caption;   // with "&" before the access letter
  std::string shortcut;  // "Ctrl+N", "F5", or empty
  bool enabled = true;
  Command command = Command::None;
};

struct MenuSpec {
  std::string name;
  std::string caption;
  std::vector<MenuItemSpec> items;
};

// The background sketch of Form1: vector lines and texts in pixels from the
// sketch's top left corner, drawn in one ink on its own paper.
struct SketchItem {
  enum class Kind { Line, Text };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  double points = 8;
};

struct Sketch {
  Point origin;                 // twips in Form1
  int width = 0, height = 0;    // pixels
  std::vector<SketchItem> items;
  std::uint32_t ink = 0x000000;          // lines and texts, BGR
  std::optional<std::uint32_t> paper = std::nullopt;  // BGR; none: drawn on the window's background
};

// NW: the question, when SAVE is cleared, and the texts written on Yes.
struct NewSpec {
  std::string question = "ARE YOU SURE TO START WITH NEW SECTION";
  std::string title = "WARNING!!";
  bool clearSaveBeforeQuestion = true;   // else cleared after a Yes
  std::vector<std::pair<int, std::string>> values;  // box, text, in order
};

struct SectionFileSpec {
  std::string type;          // "VLT11"
  std::vector<int> lines;    // boxes in file order
  std::size_t minLines = 0;  // fewer lines are refused; 0: every listed line
};

// The rolled-profile picker: a Dialog of option buttons, one per designation.
struct PickerOption {
  std::string designation;  // what OK and "View Properties" take
  Point at;
  std::string caption;      // shown beside the button; "" shows the designation
  int width = 0;            // twips; 0 takes the picker's optionWidth
};

struct PickerButtonSpec {
  std::string name;
  std::string caption;
  Rect rect;
  std::string dialogCaption;  // caption set on the Dialog when opened; "" keeps it
  int target;                 // box that OK fills
};

struct PickerSpec {
  std::string caption = "SELECT IPE-SEC";
  int clientWidth = 6030, clientHeight = 2115;   // twips
  std::optional<Point> position;
  // OKButton, CancelButton, Command1: by default the small pickers' column
  // on the right.
  Rect ok{4440, 120, 1455, 375}, cancel{4440, 600, 1455, 375}, view{4440, 1080, 1455, 375};
  int optionWidth = 1215, optionHeight = 255;
  std::vector<PickerOption> options;
  std::vector<LabelSpec> headings;               // group captions over the options (Label1 items)
  Sketch picture;                                 // painted behind the controls; none without items
  int initial = 0;                                // option selected at creation
  std::vector<PickerButtonSpec> buttons;          // select buttons on Form1
  bool viewWritesTarget = false;                  // "View Properties" fills the target too
  // Form2: lines listed for a designation
  std::function<std::vector<std::string>(const std::string& designation)> properties;
  std::optional<Point> form2Position;
};

// The shape window Form4: the shell's by default; a program that carries its
// own variant describes it here. The drawing's square of user units,
// 2 x extent about (50, 50), fills the shorter side of the client area with
// one unit the same length on both axes; the whole client area is drawn on.
struct ShapeWindowSpec {
  std::string caption = "SECTION-SHAPE";
  int clientWidth = 5880, clientHeight = 5595;  // twips
  std::optional<Point> position;                // window's top left, twips; none: where the system puts it
  Rect end{4200, 5040, 1575, 375};              // Command1 "END"
  bool endEnablesForm1 = true;                  // END hides the window and enables Form1; else only hides
  bool loadEnablesForm1 = true;                 // loading the window enables Form1
  bool xGrowsLeft = false;                      // else x grows to the right
  bool yGrowsDown = false;                      // else y grows upward
};

// The About box's two labels, lblTitle and lblVersion: their top left
// corners in twips and their width (0: each sized to its text).
struct AboutSpec {
  Point title{3600, 1440};
  Point version{3600, 1800};
  int labelWidth = 0;
};

struct ProgramSpec {
  std::string title;         // application title: Veltra11
  std::string caption;       // Form1's caption
  Rect window;               // Form1 place and size
  std::uint32_t background = kTooltipColour;  // Form1's background (BGR)
  std::vector<TextBoxSpec> boxes;
  std::vector<LabelSpec> labels;
  std::vector<ButtonSpec> buttons;
  Rect results;
  Rect saveFlag;
  std::vector<MenuSpec> menus;
  std::vector<int> focusRing;
  SectionFileSpec file;
  NewSpec newSection;
  Sketch sketch;
  std::optional<Point> form3Position;
  std::optional<PickerSpec> picker;
  ShapeWindowSpec shape;
  AboutSpec about;

  Effects (*run)(const Boxes&) = nullptr;
  Drawing (*draw)(const Boxes&) = nullptr;

  // The texts at start-up, as a Boxes vector sized for every box.
  Boxes StartTexts() const;
  int BoxCount() const;
  const TextBoxSpec* Box(int number) const;
};

}  // namespace veltra
