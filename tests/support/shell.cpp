/*
 * Runs programs for tests, either through a shell, waiting and collecting what they print, or by
 * fork and exec, returning the process id at once, with helpers for quoting paths and for moving
 * whole files in and out of strings.
 */
#include "support/shell.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mergehold {

namespace fs = std::filesystem;

ShellResult RunShell(const std::string& command) {
  ShellResult result;
  // The redirection is the shell's own, so it covers both halves of a command such as `a && b`.
  FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
  if (!pipe) return result;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) result.output += static_cast<char>(c);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

pid_t StartQuietly(const std::vector<std::string>& words, const fs::path& folder) {
  std::vector<std::string> owned = words;
  std::vector<char*> argv;
  for (std::string& word : owned) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The child leaves by exec or `_exit`, so it never flushes buffers copied from the test or
    // runs its exit handlers.
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int quiet = open("/dev/null", O_RDWR);
    for (int stream : {0, 1, 2}) dup2(quiet, stream);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

fs::path BuiltProgram(std::string_view name) {
  return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

// The path it's becomes 'it'\''s': the quotes close, an escaped quote follows, and they open
// again.
std::string Quoted(const fs::path& path) {
  std::string word = "'";
  for (char c : path.string()) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

void WriteTextFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A missing file reads as empty text, the same as an empty one.
std::string ReadTextFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace mergehold
