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
    case SaveProblem::None:
    case SaveProblem::DiskFault:
      break;
  }
  return R::popup::save_disk_fault;
}

bool SaveCanHoldIt() {
  const SaveProblem problem = Prefs().ProblemNow();
  if (problem == SaveProblem::None) return true;
  ShowShortNotification(SaveProblemReason(problem)());
  return false;
}

}  // namespace mergehold
