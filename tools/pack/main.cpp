// pack SOURCE BUILT LISTING CACHE SYNTH SYNTH_VERSION: turns the art and the scores of the folder SOURCE into
// atlases and sounds, and mirrors them and its JSON files into BUILT. See docs/building.md.
#include <cstdlib>

#include <fmt/core.h>

#include "atlas.h"
#include "jobs.h"
#include "mirror.h"

namespace mergehold::pack {
namespace {

constexpr std::string_view kArtFolder = "art", kSoundFolder = "sound";

struct Synthesiser {
  std::string program;
  std::string version;
};

// The Add methods only record sources and queue jobs; Run does the work. Jobs keep `this` and
// references to members, so a packer must stay where it is until Run returns.
class Packer {
 public:
  Packer(fs::path source, fs::path cache) : source_(std::move(source)), cache_(std::move(cache)) {}

  void AddData() {
    for (const fs::path& file : FilesBelow(source_)) {
      // JSON files below the sound folder are scores, which AddSounds turns into sounds, so they
      // are not copied as data.
      if (file.extension() == ".json" && *file.begin() != kSoundFolder) sources_[file] = source_ / file;
    }
  }

  void AddSounds(const Synthesiser& synth) {
    for (fs::path file : FilesBelow(source_ / kSoundFolder)) {
      if (file.extension() != ".json") continue;
      const fs::path score = source_ / kSoundFolder / file;
      // References into a map survive later insertions, so the job can fill in the path when it
      // runs. Each job writes only its own element, and the map gains no keys while jobs run, so
      // no lock is needed.
      fs::path& sound = sources_[file.replace_extension(".wav")];
      firstJobs_.push_back([this, synth, score, &sound] {
        constexpr std::string_view kSound = "sound.wav";
        const auto render = [&](const fs::path& folder) {
          RunProgram({synth.program, score, folder / kSound});
        };
        // With the version in the key, another synthesiser version renders every score anew.
        sound = cache_.Entry(synth.version + ReadFile(score), render) / kSound;
      });
    }
  }

  void AddArt() {
    for (const fs::path& file : FilesBelow(source_ / kArtFolder)) {
      if (file.extension() == ".svg")
        atlases_[file.parent_path()].drawings.emplace_back(source_ / kArtFolder / file);
    }
    // Queuing waits until all drawings are loaded, because the jobs refer to elements of these
    // vectors and a further `emplace_back` could move them.
    for (auto& [folder, atlas] : atlases_) {
      std::string inputs = fmt::format("atlas {}", kAtlasVersion);
      for (const Drawing& drawing : atlas.drawings) {
        // The name counts as well as the text, since the index contains it: renaming a file makes
        // a new atlas.
        inputs += fmt::format("\n{}\n{}", drawing.SpriteName(""), drawing.text);
        // Drawn ahead of the packing, so that one large folder does not keep a single core busy.
        for (const std::string& part : drawing.parts) {
          // The returned path is not needed. WriteAtlas later asks the cache for the same entry
          // and finds it made.
          firstJobs_.push_back([this, &drawing, &part] { drawing.Draw(part, cache_); });
        }
      }
      packingJobs_.push_back([this, inputs, &atlas = atlas] {
        atlas.packed =
            cache_.Entry(inputs, [&](const fs::path& out) { WriteAtlas(atlas.drawings, cache_, out); });
      });
    }
  }

  const Sources& Run() {
    // Packing starts only after every drawing is in the cache, and not at all if a first job
    // threw.
    RunInParallel(firstJobs_);
    RunInParallel(packingJobs_);
    // The atlases' files can be listed only now, since their number depends on the packing.
    for (const auto& [folder, atlas] : atlases_) {
      for (const fs::path& file : FilesBelow(atlas.packed))
        sources_["Atlases" / folder / file] = atlas.packed / file;
    }
    return sources_;
  }

 private:
  struct Atlas {
    std::vector<Drawing> drawings;
    fs::path packed;
  };

  fs::path source_;
  Cache cache_;
  std::map<fs::path, Atlas> atlases_;
  std::vector<Job> firstJobs_, packingJobs_;
  Sources sources_;
};

}  // namespace
}  // namespace mergehold::pack

int main(int argc, char** argv) {
  enum Argument { Source = 1, Built, Listing, Cache, Synth, SynthVersion, End };
  // Six arguments and the program's own name make 7, which is End.
  if (argc != End) {
    fmt::print(stderr, "usage: pack SOURCE BUILT LISTING CACHE SYNTH SYNTH_VERSION\n");
    return 2;
  }
  try {
    const char* sharedCache = std::getenv("MERGEHOLD_ART_CACHE");
    // A shared cache named in the environment wins over CACHE, unless it is set but empty.
    mergehold::pack::Packer packer(argv[Source], sharedCache && *sharedCache ? sharedCache : argv[Cache]);
    packer.AddData();
    packer.AddSounds({argv[Synth], argv[SynthVersion]});
    packer.AddArt();
    mergehold::pack::Mirror(packer.Run(), argv[Built], argv[Listing]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
  }
}
