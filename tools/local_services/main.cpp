// Serves the time and gift codes on loopback until it is killed. Once it listens, it prints its address.
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "local_services/server.h"

int main(int argc, char** argv) {
  using namespace mergehold;
  int port = 8011;
  std::string codesFile = MERGEHOLD_GIFT_CODES;
  CLI::App options("Serves the time and gift codes to Mergehold on this machine.");
  options.add_option("--port", port, "0 takes any free port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  options.add_option("--codes", codesFile, "The gift codes, as JSON")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  // Returns from main by itself after --help or a bad option.
  CLI11_PARSE(options, argc, argv);

  try {
    std::ostringstream codes;
    codes << std::ifstream(codesFile).rdbuf();
    // The constructor returns only once the server is listening, so the address printed next can
    // be used at once, with the real port if 0 was asked for.
    LocalServices services(Document::Parse(codesFile, codes.view()), port);
    fmt::print("{}\n", services.Address());
    // Output to a pipe is buffered, and a program waiting for the address would otherwise not see
    // it.
    std::fflush(stdout);
    services.Wait();
  } catch (const std::exception& error) {
    fmt::print(stderr, "local_services: {}\n", error.what());
  }
  return 1;
}
