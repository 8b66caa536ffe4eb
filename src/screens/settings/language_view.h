// The choice of language: a button that names the one in use, and the list that it opens.
#pragma once

#include "engine/ui/recycling_list.h"
#include "framework/localization/locale.h"

namespace mergehold {

class Button;
class Text;

class LanguageSubView : public Component {
 public:
  static void Describe(Fields<LanguageSubView>& fields);

  void SetData(SystemLanguage id, std::function<void()> updateCurrentLanguage);
  /// Switches to this language, saves the choice and reloads the scene, so that every label follows.
  void OnClickLanguage();

 private:
  void OnCreate() override;

  Handle<Button> languageBtn;
  Handle<Text> languageTxt;
  Handle<SceneObject> chosenMark;

  SystemLanguage id_ = SystemLanguage::Unknown;
  std::function<void()> updateCurrentLanguage_;
};

class LanguageView : public Component, public ListDelegate {
 public:
  static void Describe(Fields<LanguageView>& fields);

  void InitOrUpdateView();
  /// Opens the list.
  void OnClickPickLanguage() { picker->SetActive(true); }
  /// Closes the list and names the language in use.
  void OnClickLanguage();
  void LoadData() { scroller->ReloadData(); }
  void SetCurrentLanguage();

 private:
  void OnCreate() override;
  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;

  Handle<Button> languageBtn;
  Handle<Text> currentLanguageTxt;
  Handle<SceneObject> picker;  ///< The list with its frame.
  Handle<RecyclingList> scroller;
  Handle<Button> cancelBtn;
};

}  // namespace mergehold
