// lumaris-replay: the tutorial driven by a script, without a display.
#include "platform/replay/runner.h"

int main(int argc, char** argv) { return ReplayMain(argc, argv); }
