#include "core/instruction_set.h"

InstructionSet ProcessorInstructionSet() {
#if defined(__x86_64__)
    static const bool hasPopcnt = __builtin_cpu_supports("popcnt");
    return hasPopcnt ? InstructionSet::Popcount : InstructionSet::Baseline;
#else
    return InstructionSet::Popcount; // elsewhere the count is an instruction of the base set
#endif
}
