// Running the project's programs from a test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace mergehold {

struct ShellResult {
  int exitCode = -1;   ///< -1 when a signal ended it.
  std::string output;  ///< Standard output and standard error together.
};

ShellResult RunShell(const std::string& command);
/// Starts `words`, a program and its arguments, in `folder` without waiting for it. What it prints is thrown
/// away, and it reads nothing.
pid_t StartQuietly(const std::vector<std::string>& words, const std::filesystem::path& folder);

/// A program of this build's bin folder.
std::filesystem::path BuiltProgram(std::string_view name);
/// A path as one word of a command.
std::string Quoted(const std::filesystem::path& path);

/// Creates the file's folders too.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace mergehold
