// Test helper: runs the lumaris-replay binary on a script in a scratch
// folder and reads back its exit status, standard error and trace.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace replay_test {

namespace fs = std::filesystem;

// One trace object: its fields, strings unescaped, numbers as written.
using TraceEvent = std::map<std::string, std::string>;

struct ReplayResult {
  int status = -1;
  std::string err;                // standard error
  std::vector<std::string> lines;  // standard error, line by line
  std::vector<TraceEvent> trace;
  fs::path dir;  // the scratch folder, where the run's files are
};

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Parses one flat JSON object of string and integer fields; false when the
// line is not one (the trace must hold nothing else).
inline bool ParseFlatJson(const std::string& s, TraceEvent* out) {
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  auto string = [&](std::string* value) {
    if (i >= s.size() || s[i] != '"') return false;
    ++i;
    while (i < s.size() && s[i] != '"') {
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c < 0x20) return false;
      if (c != '\\') {
        *value += s[i++];
        continue;
      }
      if (++i >= s.size()) return false;
      char e = s[i++];
      switch (e) {
        case '"': *value += '"'; break;
        case '\\': *value += '\\'; break;
        case '/': *value += '/'; break;
        case 'n': *value += '\n'; break;
        case 'r': *value += '\r'; break;
        case 't': *value += '\t'; break;
        case 'b': *value += '\b'; break;
        case 'f': *value += '\f'; break;
        case 'u': {
          if (i + 4 > s.size()) return false;
          unsigned code = std::stoul(s.substr(i, 4), nullptr, 16);
          i += 4;
          AppendUtf8(*value, code);
          break;
        }
        default: return false;
      }
    }
    if (i >= s.size()) return false;
    ++i;
    return true;
  };
  skip();
  if (i >= s.size() || s[i++] != '{') return false;
  while (true) {
    skip();
    std::string key, value;
    if (!string(&key)) return false;
    skip();
    if (i >= s.size() || s[i++] != ':') return false;
    skip();
    if (i < s.size() && s[i] == '"') {
      if (!string(&value)) return false;
    } else {
      size_t start = i;
      if (i < s.size() && s[i] == '-') ++i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      value = s.substr(start, i - start);
      if (value.empty() || value == "-") return false;
    }
    (*out)[key] = value;
    skip();
    if (i < s.size() && s[i] == ',') {
      ++i;
      continue;
    }
    if (i < s.size() && s[i] == '}') return i + 1 == s.size();
    return false;
  }
}

// A fresh scratch folder for one run.
inline fs::path ScratchDir() {
  static int counter = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("lumaris-replay-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// Runs `lumaris-replay ARGS --trace trace.jsonl script.txt` in a scratch
// folder (the script from standard input when `from_stdin`; no --trace of
// its own when ARGS has one). ARGS may name files relative to the folder;
// `existing` files are put there first.
inline ReplayResult RunReplay(const std::string& args, const std::string& script,
                              bool from_stdin = false,
                              const std::map<std::string, std::string>& existing = {}) {
  ReplayResult r;
  r.dir = ScratchDir();
  {
    std::ofstream(r.dir / "script.txt", std::ios::binary) << script;
  }
  for (const auto& [name, content] : existing) std::ofstream(r.dir / name, std::ios::binary) << content;
  const bool own_trace = args.find("--trace") != std::string::npos;
  std::string command = "cd " + Quote(r.dir.string()) + " && " + Quote(LUMARIS_REPLAY_EXE) + " " +
                        args + (own_trace ? " " : " --trace trace.jsonl ") +
                        (from_stdin ? "- < script.txt" : "script.txt") + " 2> stderr.txt";
  int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadAll(r.dir / "stderr.txt");
  std::istringstream err(r.err);
  for (std::string line; std::getline(err, line);) r.lines.push_back(line);
  std::istringstream trace(ReadAll(r.dir / "trace.jsonl"));
  for (std::string line; std::getline(trace, line);) {
    TraceEvent ev;
    if (!ParseFlatJson(line, &ev)) ev["ev"] = "BAD LINE: " + line;
    r.trace.push_back(ev);
  }
  return r;
}

// The trace events of one kind.
inline std::vector<TraceEvent> Events(const ReplayResult& r, const std::string& kind) {
  std::vector<TraceEvent> out;
  for (const auto& ev : r.trace) {
    if (ev.count("ev") && ev.at("ev") == kind) out.push_back(ev);
  }
  return out;
}

inline long long Num(const TraceEvent& ev, const std::string& key) {
  auto it = ev.find(key);
  return it == ev.end() ? -999999 : std::stoll(it->second);
}

}  // namespace replay_test
