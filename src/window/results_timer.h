#pragma once
// Timer 3 refreshes the Results page while a run goes on.

inline constexpr int ResultsTimerId = 3;
inline constexpr float ResultsTimerSeconds = 0.1f;
