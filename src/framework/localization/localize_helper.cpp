/*
 * Fills a label with the localized text for its category and key, in the chosen letter case. The
 * codec reads both from a template, and the start and enable hooks then run `Localize`, which asks
 * the current `Localization`.
 */
#include "framework/localization/localize_helper.h"

#include "engine/ui/text.h"
#include "framework/localization/letter_case.h"
#include "framework/localization/localization.h"

namespace mergehold {

void LocalizeHelper::Describe(Fields<LocalizeHelper>& fields) {
  fields.Required("category", &LocalizeHelper::Category);
  fields.Optional("key", &LocalizeHelper::Key);
  fields.Optional("caseSelect", &LocalizeHelper::caseSelect);
}

void LocalizeHelper::OnStart() {
  hasStarted_ = true;
  Localize();
}

void LocalizeHelper::OnEnable() {
  // A key that is known needs no waiting for the start, which may come only after the label is first drawn.
  if (hasStarted_ || !Key.empty()) Localize();
}

void LocalizeHelper::Localize() {
  Text& label = Object().Require<Text>();
  // Kept in `Key` because the label's text is about to be replaced; a later call would otherwise
  // look up the translation.
  if (Key.empty()) Key = label.GetText();
  if (Key.empty()) return;

  const std::string value = Localization::Current().Get(Category, Key);
  // A text that exists but is empty shows an underscore here, unlike the hyphen of a missing one.
  if (value.empty()) return label.SetText(fmt::format("#{}_{}", Category, Key));
  switch (caseSelect) {
    case TextCaseComponent::None:
      return label.SetText(value);
    case TextCaseComponent::UpperCase:
      return label.SetText(ToUpperCase(value));
    case TextCaseComponent::LowerCase:
      return label.SetText(ToLowerCase(value));
    case TextCaseComponent::CamelCase:
      break;  // Has no rendering: the label keeps its text.
  }
}

void Codec<LocalizeHelper>::Describe(TypeInfo& type) {
  Fields<LocalizeHelper> fields(type);
  LocalizeHelper::Describe(fields);
}

void Codec<LocalizeHelper>::Read(LocalizeHelper& helper, const DataNode& node) {
  if (!node.IsString()) return ReadFields(TypeOf<LocalizeHelper>(), &helper, node);
  const std::string& path = node.String();
  const size_t slash = path.find('/');
  // "common/yes" splits at 6. "a/b/c" gives the key "b/c", and "common/" leaves it empty, so the
  // label's text serves.
  if (slash == 0 || slash == path.npos) node.Fail("expected \"category/key\"");
  helper.Category = path.substr(0, slash);
  helper.Key = path.substr(slash + 1);
}

}  // namespace mergehold
