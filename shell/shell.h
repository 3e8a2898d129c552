// Program entry, start-up and shutdown, and the top-level loop.
#pragma once

// The program: start-up, the main loop, shutdown. Ends through ExitProgram.
void LumarisMain();
// Brings up graphics and sets every global; returns only on success.
void InitDisplay();
// Siren, text screen, two lines, exit code 0; never returns.
[[noreturn]] void NoVgaAbort();
// Returns at once for code 0; otherwise reports the error and ends with exit code 1.
void CheckGraphError(int code);
// Shows the main menu and runs the chosen areas until the student quits.
void RunMainLoop();
