/*
 * Turns the command line into an Options value or a one-line error. ParseOptions looks each
 * argument up in one of two tables, flags that take no value and options that take one, and the
 * small parsers above it check the values. Parsing stops at the first bad argument; rules about
 * combinations run only after the whole line has been read, because options may come in any order.
 * Nothing is carried out here: even --help and --version only set a field.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace app {

namespace {

// The whole text must be a number: strtod stops at the first character it cannot use, so "5s"
// leaves end on the 's' and fails. Empty text is refused first, since strtod would stop at its
// terminator and look successful. The finite check drops "inf", "nan" and overflows such as
// "1e999". out is written even on failure.
bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

const char* const kSecondsRange = "must be a number of seconds above 0 and at most 86400";

// Zero is refused, which leaves it free to mean "not given" in later tests such as screenshotEvery
// > 0.
bool ParseSeconds(const std::string& text, double& out) {
  return ParseDouble(text, out) && out > 0 && out <= kMaxSeconds;
}

// For an unsigned type from_chars takes no sign and no leading space, so "-1", "+1" and " 1" fail,
// as does a number too large for 64 bits. The pointer check refuses trailing text such as "12x",
// though out already holds 12 by then.
bool ParseU64(const std::string& text, std::uint64_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

// The bounds are cast to unsigned, so lo and hi must not be negative. out changes only on success.
bool ParseChoice(const std::string& text, int lo, int hi, int& out) {
  std::uint64_t v = 0;
  if (!ParseU64(text, v) || v < static_cast<std::uint64_t>(lo) || v > static_cast<std::uint64_t>(hi))
    return false;
  out = static_cast<int>(v);
  return true;
}

// "YYYY-MM-DDTHH:MM": a local date and time that exists on the calendar.
bool ParseClock(const std::string& text, engine::DateTime& out) {
  // In the pattern 'd' stands for a digit and every other character for itself. The array's size
  // counts the terminator, hence the - 1 for a length of 16.
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd";
  if (text.size() != sizeof kShape - 1) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
  }
  // The from_chars result can be ignored because the shape check has proved these positions to be
  // digits. In "2025-03-09T07:05", number(5, 2) reads "03" as 3.
  auto number = [&text](std::size_t at, std::size_t length) {
    int v = 0;
    std::from_chars(text.data() + at, text.data() + at + length, v);
    return v;
  };
  engine::DateTime t;
  t.year = number(0, 4);
  t.month = number(5, 2);
  t.day = number(8, 2);
  t.hour = number(11, 2);
  t.minute = number(14, 2);
  // The shape alone lets month 13 through; out stays untouched unless the values pass here too.
  if (!t.Valid()) return false;
  out = t;
  return true;
}

}  // namespace

std::string Usage() {
  return "usage: salvo [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--mode 1|2|3]\n"
         "             [--character 1|2|3] [--autoplay] [--seconds S] [--seed N] [--screenshot FILE.png]\n"
         "             [--screenshot-every S --screenshot-dir DIR] [--report FILE.json] [--dump-store]\n"
         "             [--remote-guns-url URL] [--log FILE] [--audio-out FILE.wav] [--design COMMAND "
         "[ARGS...]]\n"
         "             [--list-scenes] [--record FILE] [--replay FILE] [--clock YYYY-MM-DDTHH:MM]\n"
         "             [--version] [--help]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
  // The setter keeps a reference into r.options, so it must not outlive this call; the table
  // holding it is local too.
  auto text = [](std::string& field) {
    return Setter([&field](const std::string& v) {
      field = v;
      return v.empty() ? std::string("needs a value") : std::string();
    });
  };
  std::map<std::string, Setter> valued = {
      {"--data-dir", text(o.dataDir)},
      {"--assets", text(o.assetsDir)},
      {"--scene", text(o.scene)},
      {"--screenshot", text(o.screenshot)},
      {"--screenshot-dir", text(o.screenshotDir)},
      {"--report", text(o.report)},
      {"--audio-out", text(o.audioOut)},
      {"--remote-guns-url", text(o.remoteGunsUrl)},
      {"--log", text(o.logFile)},
      {"--record", text(o.record)},
      {"--replay", text(o.replay)},
      {"--mode",
       [&o](const std::string& v) { return ParseChoice(v, 1, 3, o.mode) ? "" : "must be 1, 2 or 3"; }},
      {"--character",
       [&o](const std::string& v) { return ParseChoice(v, 1, 3, o.character) ? "" : "must be 1, 2 or 3"; }},
      {"--seconds", [&o](const std::string& v) { return ParseSeconds(v, o.seconds) ? "" : kSecondsRange; }},
      {"--seed",
       [&o](const std::string& v) { return ParseU64(v, o.seed) ? "" : "must be a whole number >= 0"; }},
      {"--clock",
       [&o](const std::string& v) {
         engine::DateTime at;
         if (!ParseClock(v, at)) return "must be a local date and time YYYY-MM-DDTHH:MM";
         o.clock = at;
         return "";
       }},
      {"--screenshot-every",
       [&o](const std::string& v) { return ParseSeconds(v, o.screenshotEvery) ? "" : kSecondsRange; }},
  };
  std::map<std::string, bool*> flags = {{"--headless", &o.headless},
                                        {"--autoplay", &o.autoplay},
                                        {"--dump-store", &o.dumpStore},
                                        {"--list-scenes", &o.listScenes},
                                        {"--help", &o.help},
                                        {"--version", &o.version}};

  // Option names as typed, values excluded. The replay check needs them because a field cannot
  // show whether "--seed 1" was given or is just the default.
  std::set<std::string> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    given.insert(arg);
    if (arg == "--design") {
      // Everything after --design belongs to the tool, even words that look like options here, and
      // the return skips the combination checks. "--headless --design x --seed 3" sets headless
      // and passes on x, --seed and 3.
      o.design.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      if (o.design.empty()) r.error = "option --design needs a command (try --design help)";
      return r;
    }
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      r.error = "unknown option '" + arg + "' (see --help)";
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = "option " + arg + " needs a value";
      return r;
    }
    // Advancing i consumes the value, so args[i] in the message below is the value and not the
    // name. A value is taken as it stands even if it starts with dashes, and a repeated option
    // overwrites the earlier one.
    std::string problem = v->second(args[++i]);
    if (!problem.empty()) {
      r.error = "option " + arg + " " + problem + " (got '" + args[i] + "')";
      return r;
    }
  }
  // One chain, so only the first broken rule is reported.
  if (o.screenshotEvery > 0 && o.screenshotDir.empty())
    r.error = "option --screenshot-every needs --screenshot-dir";
  else if (!o.screenshotDir.empty() && o.screenshotEvery <= 0)
    r.error = "option --screenshot-dir needs --screenshot-every";
  else if (!o.audioOut.empty() && !o.headless)
    r.error = "option --audio-out needs --headless (a window plays its sound on the device)";
  else if (o.clock && !o.headless)
    r.error = "option --clock needs --headless (a window keeps the real clock)";
  else if (!o.record.empty() && !o.replay.empty())
    r.error = "options --record and --replay cannot be given together";
  else if (!o.record.empty() && !o.remoteGunsUrl.empty())
    r.error = "option --remote-guns-url cannot be given with --record (a recorded run plays on the game's own data)";
  if (!r.ok() || o.replay.empty()) return r;
  // A replay starts its run as the recorded one was started.
  for (const char* held : {"--seed", "--clock", "--mode", "--character", "--scene", "--autoplay", "--seconds",
                           "--remote-guns-url"})
    if (given.count(held)) {
      // Refused rather than ignored, since RunStart::Adopt is handed these options together with
      // the recording.
      r.error = std::string("option ") + held + " cannot be given with --replay (the recording holds how its run was started)";
      break;
    }
  return r;
}

}  // namespace app
