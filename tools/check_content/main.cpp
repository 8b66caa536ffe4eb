// Loads every template, skeleton and behaviour tree of the built content, and names each one that is broken.
#include <algorithm>
#include <cstdlib>

#include "app/game_run.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/template.h"
#include "engine/behaviour/behaviour_tree.h"

namespace mergehold {
namespace {

/// Other data, such as a table, is checked when the template or the import that names it reads it.
bool IsTemplate(const std::string& path) {
  const Document document = *Assets().ReadDocument(path);
  if (!document.Root().IsObject()) return false;
  return std::ranges::any_of(document.Root().Members(), [](const auto& member) {
    const std::string_view key = member.first;
    return key == "name" || key == "extends" || key == "children" || key == "rect" ||
           Runtime::Get<ComponentTypes>().Find(key);
  });
}

void Check(const std::string& path) {
  // It may leave required fields open, and is checked through the templates that extend it.
  if (path.ends_with("_base")) return;
  if (path.starts_with("Skeletons/")) {
    Assets().Require<SkeletonData>(path);
  } else if (path.starts_with("Trees/")) {
    Assets().Require<BehaviourTreeData>(path);
  } else if (IsTemplate(path)) {
    Assets().Require<Template>(path).Check();
  }
}

bool CheckAll() {
  const LogRecorder log;
  const GameRun run(Options{}, GameRun::ContentOnly{});
  for (const std::string& path : Assets().List("")) Guarded([&] { Check(path); });
  return log.Messages(LogLevel::Error).empty();
}

}  // namespace
}  // namespace mergehold

int main() {
  bool sound = false;
  mergehold::Guarded([&] { sound = mergehold::CheckAll(); });
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
