#pragma once
// Runs the real executable for a test: its exit code and what it wrote to
// stderr. Each run gets a data folder of its own (tests run in parallel, and
// one data folder admits only one running game), removed afterwards.

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

struct SalvoRun {
  int code;
  std::string err;
};

/// Runs `env salvo args --data-dir <data>` (no --data-dir when `data` is empty)
/// and returns its exit code and stderr.
inline SalvoRun RunSalvoIn(const std::string& data, const std::string& args, const std::string& env = "") {
  std::string cmd =
      env + " " + SALVO_EXE + " " + args + (data.empty() ? "" : " --data-dir " + data) + " 2>&1 >/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

/// Runs `env salvo args` in a fresh data folder, removed afterwards.
inline SalvoRun RunSalvo(const std::string& args, const std::string& env = "") {
  std::string pattern = (std::filesystem::temp_directory_path() / "salvo-run-XXXXXX").string();
  std::string data = ::mkdtemp(pattern.data()) ? pattern : std::string();
  SalvoRun run = RunSalvoIn(data, args, env);
  std::error_code ec;
  if (!data.empty()) std::filesystem::remove_all(data, ec);
  return run;
}

}  // namespace testing_support
