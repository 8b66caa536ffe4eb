// The lines of a playtest script. docs/building.md lists them.
#pragma once

#include <iosfwd>

namespace mergehold {

class Driver;

/// Runs a script on a started game; `screen` prints to `out`. A line that fails throws `PlaytestFailure`,
/// which names it.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace mergehold
