#include "effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltra {
namespace {

TEST(PropertyLine, RunsLabelValueAndUnitTogether) {
  EXPECT_EQ(PropertyLine({"ATOT=", 62.0, 2, "cm^2"}), "ATOT= 62cm^2");
  EXPECT_EQ(PropertyLine({"Zy=", 352.5, 0, "cm^3"}), "Zy= 352cm^3");
  EXPECT_EQ(PropertyLine({"H=", 24.4, -1, "cm"}), "H= 24.4cm");
  EXPECT_EQ(PlatePart("+2PL", 20, 0.8, "AS WPL1"), "+2PL 20* 0.8AS WPL1");
}

// A plate without a thickness is not there and adds nothing to a
// description; one without a width still names its width 0.
TEST(PresentPlatePart, NeedsOnlyAThickness) {
  EXPECT_EQ(PresentPlatePart("+2PL", 20, 0, "cm AS HPL"), "");
  EXPECT_EQ(PresentPlatePart("+1PL", 0, 1.2, "cm AS TPL"), "+1PL 0* 1.2cm AS TPL");
  EXPECT_EQ(PresentPlatePart("+2PL", -5, -0.5, "AS WPL2"), "+2PL-5*-0.5AS WPL2");
}

TEST(Guard, ValuesThatCannotBeListedEndTheRunInTheProgramsStyle) {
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
    veltra::Run run;
    EXPECT_EQ(run.Computable(c.style, c.props), c.ok);
    EXPECT_EQ(run.effects(), c.effects);
  }
}

}  // namespace
}  // namespace veltra
