#pragma once

// The process entry: globals, exit routine, skin kit, start window, message loop.
int RunProgram(int argc, char** argv);
