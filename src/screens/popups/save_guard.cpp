/*
 * Turns a save problem into the text that explains it, and commits a record ahead of a step that
 * cannot be undone, telling the player when that fails.
 */
#include "screens/popups/save_guard.h"

#include "screens/popups/notifications.h"

namespace mergehold {

R::Key SaveProblemReason(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::DiskFull:
      return R::popup::save_disk_full;
    case SaveProblem::FileTooLarge:
      return R::popup::save_file_too_large;
    case SaveProblem::NotPermitted:
      return R::popup::save_not_permitted;
    // None has no reason of its own and falls through to the disk fault's; SaveHolds tests for it
    // first and says "nearly full" instead.
    case SaveProblem::None:
    case SaveProblem::DiskFault:
      break;
  }
  return R::popup::save_disk_fault;
}

bool SaveHolds(std::string_view key, std::string value) {
  if (Prefs().Hold(key, std::move(value))) return true;
  const SaveProblem problem = Prefs().Problem();
  ShowShortNotification(problem == SaveProblem::None ? R::popup::save_nearly_full()
                                                     : SaveProblemReason(problem)());
  return false;
}

}  // namespace mergehold
