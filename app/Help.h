#pragma once
// What `salvo --help` and `salvo --version` print.

#include <string>

namespace app {

/// The synopsis, every option with what it does and its default, the keys and
/// the exit codes.
std::string Help();
/// "salvo VERSION".
std::string VersionLine();

}  // namespace app
