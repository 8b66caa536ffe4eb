// Gives a label its text in the player's language.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline Pelko {

enum class TextCaseComponent { None, UpperCase, LowerCase, CamelCase };

constexpr auto EnumNames(TextCaseComponent) {
  using enum TextCaseComponent;
  return std::to_array<EnumName>(
      {{"None", None}, {"UpperCase", UpperCase}, {"LowerCase", LowerCase}, {"CamelCase", CamelCase}});
}

/// Sits beside a `Text`, and localizes it when it starts and whenever it is enabled again. A template writes
/// `"LocalizeHelper": "common/yes"`, or in full `{"category": "common", "key": "yes", "caseSelect":
/// "UpperCase"}`.
class LocalizeHelper : public Component {
 public:
  static void Describe(Fields<LocalizeHelper>& fields);

  void Localize();

  TextCaseComponent caseSelect = TextCaseComponent::None;
  std::string Category;
  std::string Key;  ///< When empty, the label's own text is the key.

 private:
  void OnStart() override;
  void OnEnable() override;

  bool hasStarted_ = false;
};

}  // namespace mergehold::inline Pelko

namespace mergehold {

template <>
struct Codec<LocalizeHelper> {
  static void Describe(TypeInfo& type);
  static void Read(LocalizeHelper& helper, const DataNode& node);
};

}  // namespace mergehold
