#include "support/shell.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace mergehold {

namespace fs = std::filesystem;

ShellResult RunShell(const std::string& command) {
  ShellResult result;
  FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
  if (!pipe) return result;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) result.output += static_cast<char>(c);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

fs::path BuiltProgram(std::string_view name) {
  return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string Quoted(const fs::path& path) {
  std::string word = "'";
  for (char c : path.string()) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

void WriteTextFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadTextFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace mergehold
