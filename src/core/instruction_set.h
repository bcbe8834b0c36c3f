#pragma once
// The instructions beyond the first x86-64 that the run's loop has a second build for, chosen
// when a run starts: the Debian package runs on every x86-64 and is fast on current ones.

enum class InstructionSet {
    Baseline, // every x86-64: matches counted with shifts and adds
    Popcount, // the popcnt instruction (x86-64-v2 and later)
};

// The fastest set this processor runs.
InstructionSet ProcessorInstructionSet();
