#pragma once
// The numbered fonts and colours the window and the message boxes use.

void DefineFonts();  // fonts 6 to 9
void DefineColors(); // colours 32 to 43
