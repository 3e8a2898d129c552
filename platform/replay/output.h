// The runner's output files: the trace, the WAV file and screenshots. Each is
// written under a temporary name beside the name asked for and renamed into
// place once it is complete, so that a refused, failed or stopped run leaves
// whatever that name held before untouched and never a half-written file.
// An existing file that is not a regular one (a pipe, a terminal, a device)
// and anything under /dev or /proc is written directly.
#pragma once

#include <cstdio>
#include <string>

struct Output {
  std::string name;    // as asked for
  std::string target;  // what the finished file is renamed to (the file a link names)
  std::string temp;    // the temporary file; empty when written directly
  std::FILE* file = nullptr;
  int slot = -1;  // its place among the temporary files to remove on a stop
};

// How a pipe (a FIFO) that nobody reads yet is met: waited for until a
// reader opens it (the runner, whose watchdog bounds the wait), or refused
// at once (the window, which must not hang before it opens).
enum class NoReader { kWait, kRefuse };

// Opens `name` for writing as above; false with the reason in `error`, and
// nothing made.
bool OpenOutput(const std::string& name, Output* out, std::string* error,
                NoReader no_reader = NoReader::kWait);
// Closes the file and puts it in place under its name; false with the reason
// in `error` (the temporary file is then removed).
bool CommitOutput(Output* out, std::string* error);
// Closes the file and removes the temporary one; the name keeps what it had.
void DiscardOutput(Output* out);
// Removes every temporary file that is neither committed nor discarded. Safe
// from another thread and from a signal handler.
void DiscardAllOutputs();

// A new file in `folder`, under a temporary name made from `base`, for
// CommitOutputAsNew; false with the reason in `error`.
bool OpenNewOutput(const std::string& folder, const std::string& base, Output* out, std::string* error);
// Closes the file and gives the complete temporary file the name `name`
// only if no file of that name exists (a hard link never replaces one). True
// when it is there; false with `taken` set when the name is taken (the
// temporary file stays for another name), else false with the reason in
// `error` (a file system without links among them).
bool CommitOutputAsNew(Output* out, const std::string& name, bool* taken, std::string* error);

// Whether OpenOutput could make `name` now, without making anything; false
// with the reason in `error`. Pipes and devices are taken as they come.
bool CanCreateOutput(const std::string& name, std::string* error);

// What a file name stands for, so that two names for one file compare equal,
// whatever links, /dev/fd or /proc names lead there: its device and inode
// when it exists, otherwise its folder's device and inode with its last part.
std::string OutputIdentity(const std::string& name);
// The null device, which any number of outputs may share.
bool IsNullDevice(const std::string& name);
