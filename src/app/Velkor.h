#pragma once

// The program: splash, every window created once in start-up order, the message loop.
// Returns the program's exit code.
int runVelkor(int argc, char** argv);
