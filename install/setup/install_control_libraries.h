// The control libraries INSTALL needs before it can start: expanded from the media into the
// system directory, keeping any copy already there.
#pragma once

// 1 when bwcc.dll, ctl3d.dll and ctl3dv2.dll are all in place; 0 at the first one that fails
// (the rest are not attempted).
int InstallControlLibraries();
