// What the fuzz targets hold every run, drawing and listed text to. Each check
// returns an empty string when the output is sound, else what is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing.h"
#include "effects.h"
#include "program.h"

namespace veltra::fuzz {

// Boxes whose text a program may copy into its output as typed: the section
// name and the designation boxes. Output is checked with their texts masked.
std::vector<int> FreeTextBoxes(const ProgramSpec& spec);

// A text shown to the user (a listed line, a message, a property view line):
// valid UTF-8 without control characters, no "nan" or "inf", no number with
// an exponent, no number with more than 15 significant digits; a property
// line "label= 12.5unit" or "label=-3unit" carries a number in the form
// NumberText writes that InputNumber reads back to the same text.
std::string CheckShownText(std::string_view text, const std::vector<std::string>& freeTexts);

// A number as NumberText writes it: a blank or "-", digits without leading
// zeros, an optional fraction without trailing zeros; at most 15 significant
// digits; InputNumber reads it back to a value whose NumberText is the same.
std::string CheckNumberText(std::string_view text);

// The effects of one run on the input texts `in`.
std::string CheckRunEffects(const ProgramSpec& spec, const Boxes& in, const Effects& effects);

// Every coordinate finite, the view extent finite and positive.
std::string CheckDrawing(const Drawing& drawing);

}  // namespace veltra::fuzz
