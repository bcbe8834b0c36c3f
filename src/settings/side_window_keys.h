#pragma once
// Section "Windows" of the settings file: where the help and chart windows were last, so that
// each opens there again. Keys HelpLeft, HelpTop, HelpWidth, HelpHeight and the same with
// Chart, whole pixels of the window's inside. A window never opened writes nothing; a place
// that does not read as four whole numbers with a positive size is no place, and the window
// opens beside the main window instead.

#include "platform/profile_file.h"

void LoadSideWindowPlaces(const ProfileFile& file);
void SaveSideWindowPlaces(ProfileFile& file);
