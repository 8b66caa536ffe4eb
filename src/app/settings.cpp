#include "app/settings.h"

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

struct SettingsFile : GameSettings {
  static void Describe(Fields<SettingsFile>& fields) {
    fields.Required("timeUrls", &SettingsFile::timeUrls);
    fields.Optional("caBundle", &SettingsFile::caBundle);
    fields.Required("giftCodeHost", &SettingsFile::giftCodeHost);
    fields.Required("attributionDevKey", &SettingsFile::attributionDevKey);
    fields.Required("adsAppKey", &SettingsFile::adsAppKey);
  }
};

constexpr std::string_view kSettings = "settings";

/// A malformed address would leave the clock unknown, or every gift code unanswered, all run and without a
/// word.
void CheckAddresses(const GameSettings& settings) {
  const auto refuse = [](const std::string& problem) {
    if (!problem.empty()) {
      throw DataError(fmt::format("{}: {}", Assets().FileOf(kSettings, ".json").string(), problem));
    }
  };
  for (const std::string& url : settings.timeUrls) refuse(TimeUrlProblem(url));
  refuse(GiftCodeHostProblem(settings.giftCodeHost));
}

}  // namespace

GameSettings LoadSettings(const Options& options) {
  // As a document, so that a missing file is named with the system's reason.
  SettingsFile settings;
  Codec<SettingsFile>::Read(settings, Assets().RequireDocument(std::string(kSettings)).Root());
  CheckAddresses(settings);
  settings.developer = options.developer;
  settings.fixedTime = options.now;
  if (!options.timeUrls.empty()) settings.timeUrls = options.timeUrls;
  if (options.offline) settings.timeUrls.clear();
  if (!options.caBundle.empty()) settings.caBundle = options.caBundle.string();
  if (!options.giftCodeHost.empty()) settings.giftCodeHost = options.giftCodeHost;
  if (!options.saveFile.empty())
    settings.saveFolder = std::filesystem::absolute(options.saveFile).parent_path();
  return settings;
}

}  // namespace mergehold
