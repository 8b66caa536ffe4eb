/*
 * Turns a cell's text into a field in two steps. `Convert` parses the text by the kind of the type
 * and writes the result into a temporary document, calling itself for the elements of a list.
 * `SetValue` then lets the type's own reader fill the field from that document. Text that does not
 * parse ends in `Refuse`, which quotes it in the error.
 */
#include "framework/csv/csv_cell.h"

#include <charconv>

#include <fmt/core.h>

#include "framework/localization/letter_case.h"

namespace mergehold::inline Pelko::inline CsvTools {
namespace {

bool IsPrimitive(const TypeInfo& type) {
  return type.kind != ValueKind::List && type.kind != ValueKind::Record && type.kind != ValueKind::Other;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view problem) {
  throw std::runtime_error(fmt::format("\"{}\" is {}", text, problem));
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  // Both positions are inclusive, hence the + 1: " 12 " has first 1 and last 2, which gives length
  // 2. Blank text gives an empty view.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

template <class Number>
Number Parse(std::string_view text, std::string_view problem = "not a number") {
  std::string_view digits = Trimmed(text);
  // `from_chars` takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and is refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error == std::errc::result_out_of_range) Refuse(text, "out of range");
  // Comparing `end` refuses trailing text such as "12x". `from_chars` also reads "inf" and "nan"
  // for floating types, which `isfinite` turns away.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
    Refuse(text, problem);
  }
  return number;
}

/// A text with a '.' goes through a 32-bit float, and halves round to the even neighbour.
int64_t ParseRounding(std::string_view text) {
  if (text.find('.') == text.npos) return Parse<int64_t>(text);
  // "2.5" gives 2, "3.5" gives 4, and "16777217.0" gives 16777216, the nearest float. Without the
  // '.', 16777217 stays exact.
  const float rounded = std::nearbyint(Parse<float>(text));
  // Tested before the cast, because casting a float beyond the range of `int64_t` is undefined.
  if (std::abs(rounded) >= 0x1p63f) Refuse(text, "out of range");
  return static_cast<int64_t>(rounded);
}

bool ParseBool(std::string_view text) {
  const std::string word = ToLowerCase(std::string(Trimmed(text)));
  if (word != "true" && word != "false") Refuse(text, "neither true nor false");
  return word == "true";
}

int64_t ParseEnum(const TypeInfo& type, std::string_view text) {
  const auto entry = std::ranges::find(type.names, Trimmed(text), &EnumName::name);
  // Names match exactly, case included. Other text may still be a number, which is not compared
  // with the members here.
  return entry != type.names.end() ? entry->value : Parse<int64_t>(text, "no member of the enumeration");
}

std::string_view InPlaceOfEmpty(ValueKind kind) {
  if (kind == ValueKind::String) return "";
  if (kind == ValueKind::Bool) return "FALSE";
  if (kind == ValueKind::Int || kind == ValueKind::Float || kind == ValueKind::Double) return "0";
  throw std::runtime_error("value is nil");
}

void Convert(const TypeInfo& type, std::string_view text, DataWriter out) {
  // This also runs for list elements, so "1,,3" as a list of Int gives 1, 0, 3. A text of blanks
  // is not empty.
  if (text.empty()) text = InPlaceOfEmpty(type.kind);
  switch (type.kind) {
    case ValueKind::Bool:
      return out.Bool(ParseBool(text));
    case ValueKind::Char:
      if (text.size() != 1) Refuse(text, "not one character");
      return out.Integer(text[0]);
    case ValueKind::Byte:
      return out.Integer(Parse<int64_t>(text));
    case ValueKind::Short:
    case ValueKind::Int:
    case ValueKind::Long:
      return out.Integer(ParseRounding(text));
    case ValueKind::Float:
      return out.Number(Parse<float>(text));
    case ValueKind::Double:
      return out.Number(Parse<double>(text));
    case ValueKind::Enum:
      return out.Integer(ParseEnum(type, text));
    case ValueKind::List:
      out.BeginList();
      // With `<=`, a separator at the end yields one more, empty element: "a,b~" has size 4, and
      // the last pass starts at 4 and adds "".
      for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(",~", start), text.size());
        Convert(type.element(), text.substr(start, end - start), out.Append());
        start = end + 1;
      }
      return;
    default:
      return out.String(text);
  }
}

}  // namespace

bool FitsOneCell(const TypeInfo& type) {
  return IsPrimitive(type.kind == ValueKind::List ? type.element() : type);
}

void SetValue(void* value, const TypeInfo& type, std::string_view text) {
  Document converted;
  Convert(type, text, converted.Writer());
  try {
    type.read(value, converted.Root());
  } catch (const DataError&) {
    // The text of a one-cell type has parsed by now, so a refusal by the field's reader is
    // reported as a range error.
    Refuse(text, FitsOneCell(type) ? "out of range" : "no value of that field");
  }
}

}  // namespace mergehold::inline Pelko::inline CsvTools
