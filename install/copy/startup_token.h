// The start-up token: SETUP puts it after INSTALL's name on the command line, and INSTALL runs
// only when its first argument is exactly this text. It orders the two programs (the control
// libraries must be in place before INSTALL starts); it is no protection of any kind.
#pragma once

inline constexpr const char* kStartupToken = "TolvarinSetupStage2";
