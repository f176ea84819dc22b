/*
 * Checks the text that describes results and the guard that stops a run whose values cannot be
 * listed. Numbers reach the text through the same writer, so each one carries a blank in place of
 * a plus sign. QuotedText shortens long user text for messages by counting characters, not bytes.
 * Run::Computable looks at every property before anything is listed and records what the program
 * does on failure as a list of effects.
 */
#include "effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace veltra {
namespace {

TEST(PropertyLine, RunsLabelValueAndUnitTogether) {
  // The number of places rounds the value: 352.5 to 0 places rounds half to even and gives 352.
  // With -1 places, 24.4 is written unrounded.
  EXPECT_EQ(PropertyLine({"ATOT=", 62.0, 2, "cm^2"}), "ATOT= 62cm^2");
  EXPECT_EQ(PropertyLine({"Zy=", 352.5, 0, "cm^3"}), "Zy= 352cm^3");
  EXPECT_EQ(PropertyLine({"H=", 24.4, -1, "cm"}), "H= 24.4cm");
  // Each number keeps its sign place, so width 20 and thickness 0.8 appear as " 20" and " 0.8"
  // around the "*".
  EXPECT_EQ(PlatePart("+2PL", 20, 0.8, "AS WPL1"), "+2PL 20* 0.8AS WPL1");
}

// A plate without a thickness is not there and adds nothing to a
// description; one without a width still names its width 0.
TEST(PresentPlatePart, NeedsOnlyAThickness) {
  EXPECT_EQ(PresentPlatePart("+2PL", 20, 0, "cm AS HPL"), "");
  EXPECT_EQ(PresentPlatePart("+1PL", 0, 1.2, "cm AS TPL"), "+1PL 0* 1.2cm AS TPL");
  // Negative sizes count as present, and their minus sign fills the sign place, so no blanks
  // appear.
  EXPECT_EQ(PresentPlatePart("+2PL", -5, -0.5, "AS WPL2"), "+2PL-5*-0.5AS WPL2");
}

// A message quotes a text whole up to the limit and cuts a longer one after
// the limit's characters, counted as UTF-8 sequences, never inside one.
TEST(QuotedText, CutsALongTextAfterTheLimitsCharacters) {
  const std::string e = "\xC3\xA9";          // é: two bytes
  const std::string euro = "\xE2\x82\xAC";   // €: three bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // a character beyond 16 bits: four bytes
  auto times = [](const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  // The limit is a count of characters, so the expected cut texts repeat a unit a whole number of
  // times.
  const std::size_t limit = kQuotedTextLimit;
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"a designation", "L60*60*6 ", "L60*60*6 "},
      {"one under the limit", std::string(limit - 1, 'X'), std::string(limit - 1, 'X')},
      {"exactly at the limit", std::string(limit, 'X'), std::string(limit, 'X')},
      {"one over the limit", std::string(limit + 1, 'X'), std::string(limit, 'X') + "..."},
      {"a line of a megabyte", std::string(1000000, 'X'), std::string(limit, 'X') + "..."},
      {"two-byte characters at the limit", times(e, limit), times(e, limit)},
      {"two-byte characters over it", times(e, limit + 1), times(e, limit) + "..."},
      {"a three-byte character across the limit's byte", std::string(limit - 1, 'X') + euro + "Y",
       std::string(limit - 1, 'X') + euro + "..."},
      {"a four-byte character last", std::string(limit - 1, 'X') + clef + clef,
       std::string(limit - 1, 'X') + clef + "..."},
      {"mixed widths", times("A" + e + euro + clef, limit / 4 + 1), times("A" + e + euro + clef, limit / 4) + "..."},
      // Not UTF-8: no character swallows what follows it.
      {"stray continuation bytes", std::string(limit + 5, '\x80'), std::string(limit, '\x80') + "..."},
      {"a sequence cut short before the limit", std::string(limit - 1, 'X') + "\xE2\x82" + "YZ",
       std::string(limit - 1, 'X') + "\xE2\x82" + "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedText(c.text), c.quoted) << c.name;
  // A second argument replaces kQuotedTextLimit: "ABCDEF" cut at 3 keeps "ABC" and adds the
  // ellipsis.
  EXPECT_EQ(QuotedText("ABCDEF", 3), "ABC...");
  EXPECT_EQ(QuotedText(euro + euro, 1), euro + "...");
  // With a limit of zero, only the ellipsis is left, even for a one-letter text.
  EXPECT_EQ(QuotedText("A", 0), "...");
}

TEST(Guard, ValuesThatCannotBeListedEndTheRunInTheProgramsStyle) {
  // Going by the expected effects, the second flag adds a Beep after the message, and the third
  // clears and hides RESULTS. The title becomes the message's caption.
  const ErrorStyle boxStyle{"ERRORE BOX", false, false};
  const ErrorStyle beepStyle{"", true, false};
  const ErrorStyle clearStyle{"Veltra", false, true};
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    ErrorStyle style;
    std::vector<Property> props;
    bool ok;
    Effects effects;
  };
  const Effect message{Effect::Kind::Message, kCannotCompute, "ERRORE BOX", Buttons::Ok, 0};
  // 2147483647.5 at 0 places would round to even, giving 2147483648, which is past the signed
  // 32-bit range. That fails just as NaN and the infinities do.
  const Case cases[] = {
      {boxStyle, {{"A=", 1, 2, ""}, {"J=", 5124.7, 1, ""}}, true, {}},
      {boxStyle, {{"A=", 1, 2, ""}, {"J=", nan, 1, ""}}, false, {message}},
      {boxStyle, {{"Ix=", 2147483647.5, 0, ""}}, false, {message}},
      {boxStyle, {{"H=", inf, -1, ""}}, false, {message}},
      {beepStyle, {{"A=", -inf, 2, ""}}, false,
       {{Effect::Kind::Message, kCannotCompute, "", Buttons::Ok, 0}, {Effect::Kind::Beep, "", "", Buttons::Ok, 0}}},
      {clearStyle, {{"A=", nan, 2, ""}}, false,
       {{Effect::Kind::Message, kCannotCompute, "Veltra", Buttons::Ok, 0},
        {Effect::Kind::ClearResults, "", "", Buttons::Ok, 0},
        {Effect::Kind::HideResults, "", "", Buttons::Ok, 0}}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh Run, so the effects from one case do not carry into the next.
    veltra::Run run;
    EXPECT_EQ(run.Computable(c.style, c.props), c.ok);
    EXPECT_EQ(run.effects(), c.effects);
  }
}

}  // namespace
}  // namespace veltra
