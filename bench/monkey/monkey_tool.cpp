// lumaris-monkey: the monkey from the command line.
//   lumaris-monkey [--seed N] [--seeds COUNT] [--events M] [--no-pointer] [--out DIR]
//       runs COUNT seeds from N (default 1 seed, 2000 lines); a failing seed's
//       input goes to DIR/seed-N.txt (default monkey-failures)
//   lumaris-monkey --replay FILE     plays a kept script with every check
//   lumaris-monkey --minimize FILE   writes a shorter script with the same fault to FILE.min
//   --headings                       also lists the menu titles and page headings reached
// Exit status: 0 no fault, 1 a fault, 2 wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/robustness/monkey.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Usage() {
  std::fputs(
      "usage: lumaris-monkey [--seed N] [--seeds COUNT] [--events M] [--no-pointer] [--out DIR]\n"
      "       lumaris-monkey --replay FILE | --minimize FILE\n",
      stderr);
  return 2;
}

int Report(const monkey::Result& r, const std::string& what) {
  std::printf("%s: %d events, %d program runs, %.1f s of virtual time, worst step %.1f ms%s%s\n",
              what.c_str(), r.events, r.runs, r.virtual_ms / 1000.0, r.worst_step_seconds * 1e3,
              r.faults.empty() ? "" : ", FAULT ", r.faults.empty() ? "" : r.faults.front().c_str());
  if (!r.script_file.empty()) std::printf("  its input: %s\n", r.script_file.c_str());
  return r.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options o;
  o.failure_dir = "monkey-failures";
  long seeds = 1;
  std::string replay, minimize;
  bool headings = false;
  std::set<std::string> reached;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--headings") {
      headings = true;
    } else if (a == "--no-pointer") {
      o.pointer = false;
    } else if (a == "--seed" && (v = value())) {
      o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
    } else if (a == "--seeds" && (v = value())) {
      seeds = std::strtol(v, nullptr, 10);
    } else if (a == "--events" && (v = value())) {
      o.events = std::atoi(v);
    } else if (a == "--out" && (v = value())) {
      o.failure_dir = v;
    } else if (a == "--replay" && (v = value())) {
      replay = v;
    } else if (a == "--minimize" && (v = value())) {
      minimize = v;
    } else {
      return Usage();
    }
  }
  const std::string file = !replay.empty() ? replay : minimize;
  if (!file.empty()) {
    const std::string text = ReadAll(file);
    if (!monkey::ScriptOptions(text, &o)) {
      std::fprintf(stderr, "%s: no line '# run: lumaris-replay OPTIONS FILE'\n", file.c_str());
      return 2;
    }
    if (!replay.empty()) return Report(monkey::ReplayChecked(text, o), file);
    std::ofstream(file + ".min") << monkey::Minimize(text, o);
    std::printf("%s.min written\n", file.c_str());
    return 0;
  }
  int status = 0;
  for (long k = 0; k < seeds; ++k, ++o.seed) {
    const monkey::Result r = monkey::Run(o);
    status |= Report(r, "seed " + std::to_string(o.seed));
    reached.insert(r.headings.begin(), r.headings.end());
  }
  if (headings) {
    for (const std::string& h : reached) std::printf("  reached: %s\n", h.c_str());
  }
  return status;
}
