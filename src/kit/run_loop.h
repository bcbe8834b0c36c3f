#pragma once
// The kit's run loop, which EZ_GUIRUN runs until no form is left.

namespace kit {

void QuitRunLoop(); // does nothing when no run loop is running

} // namespace kit
