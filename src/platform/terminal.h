#pragma once
// Whether a person is watching the program's error stream.

bool StandardErrorIsTerminal();
