#pragma once
// Fills every game row that is not a Quick Pick with random numbers, after asking.
struct WindowState;

void GenerateRandomGames(WindowState& state);
