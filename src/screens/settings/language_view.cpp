/*
 * Shows the language in use and lets the player choose another from a list. `LanguageView`
 * supplies the list with rows, and each row marks itself if its language is the one in use. A
 * click on a row switches the culture, saves the choice, calls back to the view to close the list
 * and renew its label, and finally reloads the active scene.
 */
#include "screens/settings/language_view.h"

#include "engine/assets/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_setting.h"

namespace mergehold {
namespace {

constexpr float kCellSize = 65;

/// Every run starts in English whatever is saved, so the saved choice counts only while its culture is the
/// current one. It is asked first because two languages may share a culture.
SystemLanguage LanguageInUse() {
  const auto isInUse = [](SystemLanguage language) {
    return Locale::IsSupportLanguage(language) &&
           Locale::GetCultureInfoByLanguage(language) == Localization::Current().localCultureInfo();
  };
  // If French is saved but the run has just started in English, French fails the test and the loop
  // below finds the supported language whose culture is current.
  const auto saved = static_cast<SystemLanguage>(DataPlayer::GetModule<PlayerSetting>().GetCurrentLanguage());
  if (isInUse(saved)) return saved;
  for (const SystemLanguage language : Locale::SupportLanguages()) {
    if (isInUse(language)) return language;
  }
  return SystemLanguage::Unknown;
}

}  // namespace

void LanguageSubView::Describe(Fields<LanguageSubView>& fields) {
  fields.Required("languageBtn", &LanguageSubView::languageBtn);
  fields.Required("languageTxt", &LanguageSubView::languageTxt);
  fields.Required("chosenMark", &LanguageSubView::chosenMark);
}

void LanguageSubView::OnCreate() { languageBtn->clicked.Connect(this, &LanguageSubView::OnClickLanguage); }

void LanguageSubView::SetData(SystemLanguage id, std::function<void()> updateCurrentLanguage) {
  id_ = id;
  updateCurrentLanguage_ = std::move(updateCurrentLanguage);
  languageTxt->SetText(Locale::LanguageName(id));
  chosenMark->SetActive(id == LanguageInUse());
}

void LanguageSubView::OnClickLanguage() {
  // The culture and the saved choice both change before the callback, because the label it renews
  // comes from `LanguageInUse`, which consults both. The reload comes last, as it replaces the
  // scene to which this row belongs.
  Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(id_));
  DataPlayer::GetModule<PlayerSetting>().SetLanguage(static_cast<int>(id_));
  updateCurrentLanguage_();
  Scenes::Current().Load(Scenes::Current().ActiveName());
}

void LanguageView::Describe(Fields<LanguageView>& fields) {
  fields.Required("languageBtn", &LanguageView::languageBtn);
  fields.Required("currentLanguageTxt", &LanguageView::currentLanguageTxt);
  fields.Required("picker", &LanguageView::picker);
  fields.Required("scroller", &LanguageView::scroller);
  fields.Required("cancelBtn", &LanguageView::cancelBtn);
}

void LanguageView::OnCreate() {
  // The list needs its delegate before `LoadData` makes it ask for rows.
  scroller->SetDelegate(this);
  languageBtn->clicked.Connect(this, &LanguageView::OnClickPickLanguage);
  cancelBtn->clicked.Connect(this, &LanguageView::OnClickLanguage);
}

void LanguageView::InitOrUpdateView() {
  // Closes the list as well as renewing the label, so the view starts with the picker hidden.
  OnClickLanguage();
  LoadData();
}

void LanguageView::OnClickLanguage() {
  picker->SetActive(false);
  SetCurrentLanguage();
}

void LanguageView::SetCurrentLanguage() {
  currentLanguageTxt->SetText(Locale::LanguageName(LanguageInUse()));
}

// Row indices are the enum's own values, from 0 up to and including `Unknown`; `GetCellView` casts
// each index straight to a language. A change to the enum's numbering therefore changes the rows.
int LanguageView::GetNumberOfCells() { return static_cast<int>(SystemLanguage::Unknown) + 1; }

float LanguageView::GetCellViewSize(int) { return kCellSize; }

Component& LanguageView::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<LanguageSubView>(*LoadResourceController::GetLanguageSubView());
  // Name and data are set on each request, so a cell that showed another language before carries
  // nothing over, its mark included.
  cell.Object().SetName(fmt::format("Cell {}", dataIndex));
  cell.SetData(static_cast<SystemLanguage>(dataIndex),
               [self = Handle<LanguageView>(this)] { self->OnClickLanguage(); });
  return cell;
}

}  // namespace mergehold
