// What a section program's run asks of its window, in order. The window plays
// the list back; the computation itself never touches a widget.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// The texts of Form1's boxes: element n is the text of TextN (element 0 unused).
using Boxes = std::vector<std::string>;

// The text of box n ("" for a box the program does not have).
const std::string& BoxText(const Boxes& boxes, int n);
// The number typed in box n (InputNumber).
double BoxNumber(const Boxes& boxes, int n);
// The size typed in box n in mm, in cm.
double BoxCm(const Boxes& boxes, int n);

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Effect {
  enum class Kind {
    ShowResults,   // make RESULTS visible
    ClearResults,  // empty RESULTS
    HideResults,   // hide RESULTS
    AppendLine,    // append text to RESULTS
    Message,       // modal message box: text, title ("" = the program's title), buttons
    Beep,
    Focus,         // move the focus to box `box`
    SetBox,        // write text into box `box`
  };
  Kind kind;
  std::string text;
  std::string title;
  Buttons buttons = Buttons::Ok;
  int box = 0;

  bool operator==(const Effect&) const = default;
};

using Effects = std::vector<Effect>;

// How a program reports an input error: the title of its message box ("" for
// none of its own), whether a beep follows it, and whether RESULTS is then
// cleared and hidden.
struct ErrorStyle {
  std::string title;
  bool beep = false;
  bool clearAndHideResults = false;
};

// One listed property: label, value, decimals kept (-1: not rounded), unit.
struct Property {
  std::string label;
  double value;
  int decimals;
  std::string unit;
};

// Builds the effect list of one run.
class Run {
 public:
  void ShowResults() { Add(Effect::Kind::ShowResults); }
  void ClearResults() { Add(Effect::Kind::ClearResults); }
  void HideResults() { Add(Effect::Kind::HideResults); }
  void Line(std::string text) { Add(Effect::Kind::AppendLine, std::move(text)); }
  void Message(std::string text, std::string title = {}) {
    Add(Effect::Kind::Message, std::move(text), std::move(title));
  }
  void Beep() { Add(Effect::Kind::Beep); }
  void Focus(int box) { Add(Effect::Kind::Focus, {}, {}, box); }
  void SetBox(int box, std::string text) { Add(Effect::Kind::SetBox, std::move(text), {}, box); }

  // A design warning: its message box (OK, no title of its own unless
  // given), then the line.
  void Warning(const std::string& text) { Warning(text, text); }
  void Warning(const std::string& message, const std::string& line, std::string title = {}) {
    Message(message, std::move(title));
    Line(line);
  }

  // An input error in the program's style: the message box, then the beep
  // and the clearing of RESULTS where the style has them.
  void InputError(const ErrorStyle& style, std::string text);

  // The guard for results that cannot be computed: true when every value can
  // be rounded and listed. Otherwise reports the failure in the program's
  // input-error style and returns false; the caller then ends its run.
  bool Computable(const ErrorStyle& style, const std::vector<Property>& properties);

  // One "label value unit" line per property, rounded as each asks.
  void Properties(const std::vector<Property>& properties);

  Effects Take() { return std::move(effects_); }
  const Effects& effects() const { return effects_; }

 private:
  void Add(Effect::Kind kind, std::string text = {}, std::string title = {}, int box = 0) {
    effects_.push_back(Effect{kind, std::move(text), std::move(title), Buttons::Ok, box});
  }
  Effects effects_;
};

// How many characters of a box's text a message quotes. Far more than any
// text a program expects there (the longest designation of the tables has
// 11 characters), so a text typed or read for it is quoted whole; and few
// enough that the message box stays a few lines high on any screen, however
// long a line a file brought into the box.
inline constexpr std::size_t kQuotedTextLimit = 200;

// A text as a message quotes it: whole when it has at most `limit`
// characters, else its first `limit` characters followed by "...". Texts are
// UTF-8 and a character is one UTF-8 sequence: the cut never falls inside
// one (a byte that is no part of a sequence counts as a character).
std::string QuotedText(std::string_view text, std::size_t limit = kQuotedTextLimit);

inline constexpr const char* kCannotCompute =
    "ERRORE!! THE SECTION PROPERTIES CAN NOT BE COMPUTED FOR THESE DATA";

// Text of a property line: label, NumberText of the rounded value, unit.
std::string PropertyLine(const Property& p);

// A plate's part of a section description: prefix, width, "*", thickness and
// label run together ("+2PL", 20, 0.8, "AS WPL1" gives "+2PL 20* 0.8AS WPL1").
std::string PlatePart(std::string_view prefix, double width, double thickness, std::string_view label);
// The same part of a plate that may be absent: empty without a thickness.
std::string PresentPlatePart(std::string_view prefix, double width, double thickness, std::string_view label);

}  // namespace veltra
