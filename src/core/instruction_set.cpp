#include "core/instruction_set.h"

InstructionSet ProcessorInstructionSet() {
#if defined(__x86_64__)
    static const bool hasAll = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
                               __builtin_cpu_supports("bmi2");
    return hasAll ? InstructionSet::PopcntBmi2 : InstructionSet::Baseline;
#else
    return InstructionSet::PopcntBmi2; // elsewhere the count is an instruction of the base set
#endif
}
