/*
 * Runs a playtest script by turning each line into one call on the driver. `RunScript` trims and
 * counts the lines, and `RunLine` takes the command and then its arguments from the left of a
 * `Words`. A malformed line and a failed driver call both surface as exceptions, which `RunScript`
 * rethrows with the line's number and text, so the first failure ends the script.
 */
#include "playtest/script.h"

#include <sstream>

#include "playtest/driver.h"

namespace mergehold {
namespace {

/// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : words_(line) {}

  std::string Word() { return Take<std::string>("a name is missing"); }

  float Seconds() {
    constexpr float kLongestWait = 1e7;
    const auto seconds = Take<float>("expected a number of seconds");
    if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("the seconds are out of range");
    return seconds;
  }

  std::string Rest() {
    std::string rest;
    if (!std::getline(words_ >> std::ws, rest)) throw std::invalid_argument("the line ends too soon");
    return rest;
  }

 private:
  template <class T>
  T Take(const char* problem) {
    T value;
    if (!(words_ >> value)) throw std::invalid_argument(problem);
    return value;
  }

  std::istringstream words_;
};

void RunLine(Driver& driver, Words words, std::ostream& out) {
  const std::string command = words.Word();
  if (command.starts_with('#')) return;
  if (command == "wait") {
    driver.Wait(words.Seconds());
  } else if (command == "until") {
    // Read in a statement of its own: both arguments come from one stream, and the order in which
    // a call evaluates its arguments is not fixed.
    const float seconds = words.Seconds();
    driver.Until(seconds, words.Rest());
  } else if (command == "expect") {
    driver.Expect(words.Rest());
  } else if (command == "click") {
    driver.Click(words.Rest());
  } else if (command == "drag") {
    const std::string from = words.Word();
    driver.Drag(from, words.Rest());
  } else if (command == "type") {
    driver.Type(words.Rest());
  } else if (command == "screen") {
    out << driver.Screen() << std::flush;
  } else if (command == "shot") {
    driver.Shot(words.Rest());
  } else if (command == "restart") {
    driver.Restart();
  } else {
    throw std::invalid_argument("there is no such command");
  }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    // On a line of blanks `find_last_not_of` gives `npos`, and `npos + 1` wraps to 0, so
    // everything is erased. The line is skipped but still counted.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) continue;
    try {
      RunLine(driver, Words(line), out);
    } catch (const std::exception& error) {
      throw PlaytestFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace mergehold
