/*
 * Holds the checks the fuzz targets apply to what a program shows, writes and draws; each returns
 * an empty string when the output is sound, else a description that quotes the offending text.
 * Texts the user typed are first collapsed by Masked, so a section name such as "inf 1e+5" cannot
 * trip the scans. CheckShownText runs UTF-8, control-character, nan/inf, exponent and digit-count
 * scans, then judges a property line's number with CheckNumberText. CheckRunEffects gathers the
 * free texts from FreeTextBoxes and the input boxes and applies these checks per effect kind;
 * CheckDrawing looks only at finiteness and the extent.
 */
#include "oracle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numbers.h"

namespace veltra::fuzz {

namespace {

// Each run of masked bytes becomes this one byte; the control-character check exempts it, and its
// presence turns off the property-line check.
constexpr char kMask = '\x01';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A free text is masked unless it is a short run of digits, which cannot
// fake any of the faults looked for.
bool NeedsMask(const std::string& text) {
  // An empty text would match at every position, so it is never masked. A text over 15 bytes is
  // always masked because a 16-digit run would itself break the 15-significant-digit rule. For
  // example, "12345" stays as is, while "IPE140" is masked.
  if (text.empty()) return false;
  if (text.size() > 15) return true;
  for (char c : text)
    if (!IsDigit(c)) return true;
  return false;
}

// Every byte inside an occurrence of a free text is covered; each run of
// covered bytes becomes one mask character (occurrences may overlap).
std::string Masked(std::string_view text, const std::vector<std::string>& freeTexts) {
  // The search restarts at pos + 1 rather than pos + size, so overlapping occurrences are all
  // covered: "aa" in "aaa" covers all three bytes. With free text "SECTION1", the line
  // "SECTION1:1PL nan" becomes "\x01:1PL nan", and the nan is still found.
  std::vector<bool> covered(text.size(), false);
  for (const std::string& f : freeTexts) {
    if (!NeedsMask(f)) continue;
    for (std::size_t pos = text.find(f); pos != std::string_view::npos; pos = text.find(f, pos + 1))
      std::fill(covered.begin() + static_cast<std::ptrdiff_t>(pos),
                covered.begin() + static_cast<std::ptrdiff_t>(pos + f.size()), true);
  }
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!covered[i])
      out.push_back(text[i]);
    else if (i == 0 || !covered[i - 1])
      out.push_back(kMask);
  }
  return out;
}

// Decodes each multibyte sequence and rejects a stray continuation byte or a lead byte from F8 up,
// a truncated or broken sequence, an overlong form, a code point past 0x10FFFF, and a surrogate.
// For example, C0 AD decodes to 0x2D, which is below 0x80 and therefore overlong.
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t extra;
    char32_t c;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else {
      return false;
    }
    // A sequence needs extra + 1 bytes from i onward. A lone "\xC3" at the end leaves 1 byte for
    // extra = 1, so it is rejected.
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3F);
    }
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) ||
        c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

// "nan" or "inf" at the start of a word ("-nan", " inf", "Infinity",
// " nancm^4"); no fixed text of the programs has such a word.
bool HasNonFinite(std::string_view s) {
  // A match only counts when no letter comes before it, so the "nan" inside "financial" is
  // skipped, while "-nan", "1nan" and " nancm^4" are found. Letters after the three are not
  // checked, and Lower makes "NaN" and "Infinity" match too.
  for (std::size_t i = 0; i + 3 <= s.size(); ++i) {
    if (i > 0 && IsLetter(s[i - 1])) continue;
    std::string w{Lower(s[i]), Lower(s[i + 1]), Lower(s[i + 2])};
    if (w == "nan" || w == "inf") return true;
  }
  return false;
}

// A digit, an optional point, an e and a digit with an optional sign.
bool HasExponent(std::string_view s) {
  // For example, "1.5e+07" matches at the 5, "1E5" matches at the 1, and "5.e3" matches through
  // the point. A lone "e" after a word, as in "1PL", does not match.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!IsDigit(s[i])) continue;
    std::size_t j = i + 1;
    if (j < s.size() && s[j] == '.') ++j;
    if (j >= s.size() || Lower(s[j]) != 'e') continue;
    ++j;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) return true;
  }
  return false;
}

// Significant digits of a digit run with an optional fraction.
std::size_t SignificantDigits(std::string_view token) {
  // The point is ignored, and leading and trailing zeros are dropped while inner zeros count.
  // "0.80000000000000004" gives 17 digits, but "100000000000000000000" gives 1, so that length
  // passes.
  std::string digits;
  for (char c : token)
    if (IsDigit(c)) digits.push_back(c);
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  std::size_t last = digits.find_last_not_of('0');
  return last - first + 1;
}

// Control bytes, DEL, double quotes and backslashes become \xHH, so a finding prints on one line.
// Bytes from 0x80 up pass through unchanged.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '"' || c == '\\') {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out.push_back(hex[b >> 4]);
      out.push_back(hex[b & 15]);
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

}  // namespace

// A box counts if it starts as "SECTION1", is labelled SECTIONNAME, or is locked. Boxes that the
// new-section values set to "SECTION1" and every picker button's target are added too. add keeps
// first-seen order and drops duplicates with a linear scan.
std::vector<int> FreeTextBoxes(const ProgramSpec& spec) {
  std::vector<int> boxes;
  auto add = [&boxes](int n) {
    for (int b : boxes)
      if (b == n) return;
    boxes.push_back(n);
  };
  for (const TextBoxSpec& b : spec.boxes)
    if (b.start == "SECTION1" || b.label == "SECTIONNAME" || b.locked) add(b.number);
  for (const auto& [box, text] : spec.newSection.values)
    if (text == "SECTION1") add(box);
  if (spec.picker)
    for (const PickerButtonSpec& p : spec.picker->buttons) add(p.target);
  return boxes;
}

std::string CheckNumberText(std::string_view text) {
  // The first byte is the sign place: a blank for positive, "-" for negative. So "12" and "+5"
  // fail here, and so does any text shorter than two bytes. For example, " 12.5" passes, while "
  // 012", " 5." and " 62.0" fail below.
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return "number without its sign place: " + Quote(text);
  std::string_view body = text.substr(1);
  std::size_t i = 0;
  while (i < body.size() && IsDigit(body[i])) ++i;
  if (i == 0) return "number without digits: " + Quote(text);
  // The i > 1 test allows a lone zero before the point, as in " 0" or " 0.5".
  if (i > 1 && body[0] == '0') return "number with a leading zero: " + Quote(text);
  if (i < body.size()) {
    if (body[i] != '.' || i + 1 == body.size()) return "malformed number: " + Quote(text);
    std::size_t j = i + 1;
    while (j < body.size() && IsDigit(body[j])) ++j;
    if (j != body.size()) return "malformed number: " + Quote(text);
    if (body.back() == '0') return "number with a trailing zero: " + Quote(text);
  }
  // Zero's only accepted form is " 0".
  if (text == "-0") return "negative zero: " + Quote(text);
  if (SignificantDigits(body) > 15) return "number with more than 15 significant digits: " + Quote(text);
  // The text must be exactly what NumberText writes for the value InputNumber reads from it.
  double v = InputNumber(text);
  if (!std::isfinite(v)) return "number that reads back as non-finite: " + Quote(text);
  if (NumberText(v) != text) return "number that does not read back: " + Quote(text) + " gives " + Quote(NumberText(v));
  return {};
}

std::string CheckShownText(std::string_view raw, const std::vector<std::string>& freeTexts) {
  std::string text = Masked(raw, freeTexts);
  // UTF-8 and control bytes are checked on the masked text, so bad bytes a user typed are not
  // reported, but the finding quotes the raw line.
  if (!ValidUtf8(text)) return "invalid UTF-8 in " + Quote(raw);
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != kMask) || b == 0x7F) return "control character in " + Quote(raw);
  }
  if (HasNonFinite(text)) return "nan or inf in " + Quote(raw);
  if (HasExponent(text)) return "number with an exponent in " + Quote(raw);
  // Each digit run may take one fraction, meaning a point followed by a digit. "1.2.3" is scanned
  // as "1.2" and then "3"; only the property-line check below rejects it.
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j + 1 < text.size() && text[j] == '.' && IsDigit(text[j + 1])) {
      ++j;
      while (j < text.size() && IsDigit(text[j])) ++j;
    }
    if (SignificantDigits(std::string_view(text).substr(i, j - i)) > 15)
      return "number with more than 15 significant digits in " + Quote(raw);
    i = j;
  }
  // A property line: label, "=", a number in NumberText's form, the unit
  // (not judged when a free text shows in it: it may be part of the line).
  std::size_t eq = text.find('=');
  // Only the first "=" is considered. The number runs over digits and points, starting at the sign
  // place. "Y=-0.25cm" gives "-0.25", which passes; "A= 1.2.3cm" gives " 1.2.3", which is
  // malformed. "A=+5cm^2" fails for lacking a sign place.
  if (eq != std::string::npos && text.find(kMask) == std::string::npos && eq + 2 < text.size() &&
      (text[eq + 1] == ' ' || text[eq + 1] == '-' || text[eq + 1] == '+') && IsDigit(text[eq + 2])) {
    std::size_t end = eq + 2;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
    std::string problem = CheckNumberText(std::string_view(text).substr(eq + 1, end - eq - 1));
    if (!problem.empty()) return problem + " in the property line " + Quote(raw);
  }
  return {};
}

std::string CheckRunEffects(const ProgramSpec& spec, const Boxes& in, const Effects& effects) {
  // A message quotes a free text cut where it is long: the cut form is
  // masked as the whole text is.
  std::vector<std::string> freeTexts;
  for (int b : FreeTextBoxes(spec)) {
    // A free box number outside the input is skipped, so a shorter input vector is still checked.
    if (b < 0 || static_cast<std::size_t>(b) >= in.size()) continue;
    const std::string& text = in[static_cast<std::size_t>(b)];
    freeTexts.push_back(text);
    if (std::string quoted = QuotedText(text); quoted != text) freeTexts.push_back(std::move(quoted));
  }
  // No message is longer than its own words and one quoted text.
  constexpr std::size_t kLongestMessage = 200 + 4 * kQuotedTextLimit + 3;
  const int boxCount = spec.BoxCount();
  for (const Effect& e : effects) {
    switch (e.kind) {
      case Effect::Kind::AppendLine:
      case Effect::Kind::Message: {
        // Only a Message must be non-empty; an empty AppendLine passes. Titles are checked for
        // both kinds.
        if (e.kind == Effect::Kind::Message && e.text.empty()) return "empty message";
        if (e.kind == Effect::Kind::Message && e.text.size() > kLongestMessage)
          return "message of " + std::to_string(e.text.size()) + " bytes: " + Quote(QuotedText(e.text, 80));
        std::string problem = CheckShownText(e.text, freeTexts);
        if (!problem.empty()) return problem;
        problem = CheckShownText(e.title, freeTexts);
        if (!problem.empty()) return problem + " (message title)";
        break;
      }
      case Effect::Kind::Focus:
      case Effect::Kind::SetBox: {
        // Box numbers run from 1 to BoxCount and must also resolve through spec.Box.
        if (e.box < 1 || e.box > boxCount || spec.Box(e.box) == nullptr)
          return "focus or write to a box that does not exist: " + std::to_string(e.box);
        if (e.kind == Effect::Kind::SetBox) {
          // A written text equal to any input text, or an empty write, is accepted unchecked. Any
          // other text that starts with a blank or "-" must also be in NumberText's form, so
          // writing " 12.50" fails on its trailing zero.
          bool copied = false;
          for (const std::string& t : in) copied = copied || t == e.text;
          if (copied || e.text.empty()) break;
          std::string problem = CheckShownText(e.text, freeTexts);
          if (problem.empty() && !e.text.empty() && (e.text[0] == ' ' || e.text[0] == '-'))
            problem = CheckNumberText(e.text);
          if (!problem.empty()) return problem + " (written into Text" + std::to_string(e.box) + ")";
        }
        break;
      }
      default:
        break;
    }
  }
  return {};
}

std::string CheckDrawing(const Drawing& drawing) {
  // Zero and negative extents fail, as do NaN and infinities. Among the primitives, the first one
  // with a non-finite coordinate is reported by its index.
  if (!std::isfinite(drawing.extent) || !(drawing.extent > 0))
    return "view extent not finite and positive: " + std::to_string(drawing.extent);
  for (std::size_t i = 0; i < drawing.items.size(); ++i) {
    const Primitive& p = drawing.items[i];
    if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2))
      return "primitive " + std::to_string(i) + " has a coordinate that is not finite";
  }
  return {};
}

}  // namespace veltra::fuzz
