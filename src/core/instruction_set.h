#pragma once
// The instructions beyond the first x86-64 that the run's loop has a second build for, chosen
// when a run starts: the Debian package runs on every x86-64 and is fast on current ones.

enum class InstructionSet {
    Baseline,   // every x86-64: matches counted with shifts and adds
    PopcntBmi2, // popcnt counts the matches; BMI and BMI2 shift and rotate without moves
                // (Intel since 2013, AMD since 2015)
};

// The fastest set this processor runs.
InstructionSet ProcessorInstructionSet();
