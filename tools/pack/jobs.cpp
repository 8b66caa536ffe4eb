/*
 * Shares out jobs among one thread per core, and runs other programs as child processes.
 */
#include "jobs.h"

#include <atomic>
#include <future>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mergehold::pack {

void RunInParallel(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The counter hands each index to one thread only. A throwing job ends its own worker, while
    // the others carry on.
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // When this rethrows, the futures' destructors still wait for the remaining threads, which use
  // `next` and `jobs`.
  for (auto& worker : workers) worker.get();
}

void RunProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
  }
  int status = 0;
  // Status 0 means a normal exit with code 0; a signal or any other code fails.
  if (waitpid(child, &status, 0) != child || status != 0) {
    std::string line = "failed:";
    for (const std::string& word : command) line += " " + word;
    throw std::runtime_error(line);
  }
}

}  // namespace mergehold::pack
