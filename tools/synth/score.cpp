/*
 * Loads a sound's JSON source into a `Score`, checking names and ranges on the way. `LoadScore`
 * takes each known member out of the top object, so whatever remains is an unknown key.
 * Instruments become tracks without notes and patterns are parsed from text; the sequence needs
 * both, as each section looks up its names there and appends notes to the tracks. Errors travel as
 * exceptions, to which each enclosing `At` adds its place.
 */
#include "score.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "pattern.h"

namespace synth {
namespace {

using Json = nlohmann::json;
using Patterns = std::map<std::string, Pattern>;
using Tracks = std::map<std::string, Track>;

constexpr double kLongestSeconds = 600;

/// Runs `read`, putting `place` before the message of whatever it throws.
template <typename Read>
auto At(const std::string& place, Read read) {
  try {
    return read();
  } catch (const std::exception& error) {
    // Nested calls build a path from the outside in, such as "instruments: bass: pan: must be a
    // number from -1 to 1".
    throw std::runtime_error(place + ": " + error.what());
  }
}

const Json& Object(const Json& value) {
  if (!value.is_object()) throw std::runtime_error("must be an object");
  return value;
}

double Number(const Json& value, double least, double most) {
  // The type is tested first because the JSON library also orders values of different types, so
  // the comparisons alone would not keep out a string.
  if (value.is_number() && value >= least && value <= most) return value.get<double>();
  std::ostringstream message;
  message << "must be a number from " << least << " to " << most;
  throw std::runtime_error(message.str());
}

// Ties a JSON key to the field that it fills and the range that it must keep. A further numeric
// setting needs only its field in `Instrument` and a row in the table below.
struct Setting {
  std::string_view key;
  double Instrument::*member;
  double least;
  double most;
};

constexpr Setting kSettings[] = {
    {"volume", &Instrument::volume, 0, 10},
    {"pan", &Instrument::pan, -1, 1},
    {"transpose", &Instrument::transpose, -48, 48},
    {"attack", &Instrument::attack, 0.0005, 10},
    {"decay", &Instrument::decay, 0.001, 10},
    {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, 0.001, 10},
    {"vibratoDepth", &Instrument::vibrato_depth, 0, 12},
    {"vibratoHertz", &Instrument::vibrato_hertz, 0, 100},
    {"bend", &Instrument::bend, -48, 48},
    {"bendTime", &Instrument::bend_time, 0.001, 10},
    {"noise", &Instrument::noise, 0, 10},
    {"noiseLowHertz", &Instrument::noise_low_hertz, 20, 20'000},
    {"noiseHighHertz", &Instrument::noise_high_hertz, 20, 20'000},
    {"reverb", &Instrument::reverb, 0, 1},
};

std::vector<Partial> ReadPartials(const Json& rows) {
  std::vector<Partial> partials;
  for (const Json& row : rows) {
    if (!row.is_array() || row.size() < 2 || row.size() > 3) {
      throw std::runtime_error("each must be [ratio, level] or [ratio, level, fade]");
    }
    // A fade left out becomes 0, which holds the level: [2, 0.5] is a steady sine at twice the
    // note's frequency.
    partials.push_back(
        {Number(row[0], 0.1, 64), Number(row[1], 0, 10), row.size() == 3 ? Number(row[2], 0, 60) : 0});
  }
  return partials;
}

void ReadSetting(const std::string& key, const Json& value, Instrument& instrument) {
  if (key == "partials") {
    instrument.partials = ReadPartials(value);
    return;
  }
  const auto setting = std::ranges::find(kSettings, key, &Setting::key);
  if (setting == std::end(kSettings)) throw std::runtime_error("unknown key");
  instrument.*setting->member = Number(value, setting->least, setting->most);
}

Tracks ReadInstruments(const Json& source) {
  Tracks tracks;
  for (const auto& entry : Object(source).items()) {
    At(entry.key(), [&] {
      // Creates the track even when the entry has no settings. Those that are left out keep the
      // defaults of `Instrument`.
      Instrument& instrument = tracks[entry.key()].instrument;
      for (const auto& setting : Object(entry.value()).items()) {
        At(setting.key(), [&] { ReadSetting(setting.key(), setting.value(), instrument); });
      }
    });
  }
  return tracks;
}

Patterns ReadPatterns(const Json& source) {
  Patterns patterns;
  for (const auto& entry : Object(source).items()) {
    patterns[entry.key()] = At(entry.key(), [&] { return ParsePattern(entry.value().get<std::string>()); });
  }
  return patterns;
}

// Strings the named patterns together in the order given, and a name may come more than once.
// `ParsePattern` returns at least one step, so a total of 0 means that there were no names.
// `ReadSection` relies on that when it divides by the line's length.
Pattern JoinPatterns(const std::string& names, const Patterns& patterns) {
  Pattern line;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    if (!patterns.contains(name)) throw std::runtime_error("there is no pattern '" + name + "'");
    line.Append(patterns.at(name));
  }
  if (line.steps == 0) throw std::runtime_error("names no pattern");
  return line;
}

/// Adds the section's notes to the tracks from step `start` on, and returns its length.
int ReadSection(const Json& section, const Patterns& patterns, int start, Tracks& tracks) {
  // All lines are joined before any is placed, since the longest of them sets the section's
  // length.
  Patterns lines;
  int steps = 0;
  for (const auto& entry : Object(section).items()) {
    const std::string& name = entry.key();
    if (!tracks.contains(name)) throw std::runtime_error("there is no instrument '" + name + "'");
    lines[name] = At(name, [&] { return JoinPatterns(entry.value().get<std::string>(), patterns); });
    steps = std::max(steps, lines[name].steps);
  }
  for (const auto& [name, line] : lines) {
    // Shorter lines repeat until the section is full, so their length must divide it: in a section
    // of 16 steps a line of 8 plays twice, and one of 12 is refused.
    if (steps % line.steps != 0) throw std::runtime_error(name + ": does not fill the section evenly");
    // Starts from the track's earlier notes, with `steps` at the section's start, because `Append`
    // shifts what it adds by `steps`. With `start` at 32 and a line of 8 in a section of 16, the
    // copies begin at 32 and 40.
    Pattern placed{.notes = std::move(tracks[name].notes), .steps = start};
    while (placed.steps < start + steps) placed.Append(line);
    tracks[name].notes = std::move(placed.notes);
  }
  return steps;
}

/// Takes the member out of `source`, so that what is left at the end is what nobody read.
template <typename Read>
auto Take(Json& source, const std::string& key, Read read) {
  return At(key, [&] {
    if (!source.contains(key)) throw std::runtime_error("is missing");
    // Moved out before the erase, which would otherwise destroy the value that `read` needs.
    const Json value = std::move(source[key]);
    source.erase(key);
    return read(value);
  });
}

double TakeNumber(Json& source, const std::string& key, double least, double most) {
  return Take(source, key, [&](const Json& value) { return Number(value, least, most); });
}

}  // namespace

Score LoadScore(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot be read");
  // `Object` returns a reference to the parsed temporary, which is gone after this statement, so
  // `source` has to be a value of its own.
  Json source = Object(Json::parse(file));

  Score score;
  // 240 steps per minute make 0.25 s a step. The lower limit keeps the divisor above 0.
  score.step_seconds = 60 / TakeNumber(source, "stepsPerMinute", 10, 60'000);
  score.reverb_seconds = TakeNumber(source, "reverbSeconds", 0, 10);
  score.peak_decibels = TakeNumber(source, "peakDecibels", -60, 0);
  score.loop = Take(source, "loop", [](const Json& value) { return value.get<bool>(); });
  Tracks tracks = Take(source, "instruments", ReadInstruments);
  const Patterns patterns = Take(source, "patterns", ReadPatterns);
  Take(source, "sequence", [&](const Json& sections) {
    int number = 0;
    for (const Json& section : sections) {
      // `score.steps` is still the sum of the earlier sections while `ReadSection` runs, and so
      // serves as its start. Sections of 16 and 8 steps begin at 0 and 16 and leave a total of 24.
      score.steps += At("section " + std::to_string(++number),
                        [&] { return ReadSection(section, patterns, score.steps, tracks); });
    }
    if (score.steps == 0) throw std::runtime_error("is empty");
    if (score.steps * score.step_seconds > kLongestSeconds) throw std::runtime_error("is too long");
  });
  // Must come after the last `Take`, or a valid member would be reported as unknown.
  if (!source.empty()) throw std::runtime_error(source.begin().key() + ": unknown key");

  // The map hands the tracks over in the order of their names, not in that of the source.
  for (auto& [name, track] : tracks) score.tracks.push_back(std::move(track));
  return score;
}

}  // namespace synth
