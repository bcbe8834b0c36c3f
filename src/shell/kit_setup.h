#pragma once
// The kit as the program uses it, set up before any window exists: the 8 x 16 character cell,
// the image folder, the event kinds the program handles (command, notify, key and pointer
// events), and the numbered fonts (6 to 10) and colours (32 to 43) of the window and the
// message boxes. The program and every GUI test fixture start from it.

void SetUpKit();
