// A system that refuses the call that opens a path with no link on the way, as a container's older filter does
// (EPERM) or an older kernel (ENOSYS). A test program started with `kRefuseOpenat2` set to either name answers that
// call with that error all run long, and passes every other call of `syscall` on.
#pragma once

/// The variable of the environment that names the error.
inline constexpr const char* kRefuseOpenat2 = "VORTHANE_TEST_REFUSE_OPENAT2";

/// The error that the call is answered with in this run, or 0 where it is not refused.
int RefusedOpenat2();
