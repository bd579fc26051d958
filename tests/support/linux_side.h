#pragma once
// Under Wine, the Linux system below: what a test sets up there that Windows programs can't make,
// such as a FIFO, a symbolic link, or two folders side by side whose names differ only in letter
// case (Wine finds names ignoring case, so it would take the second for the first). On Windows
// itself there is no Linux side, and a test that needs it skips.

#ifdef _WIN32
#include <filesystem>
#include <string>

// Whether the program runs under Wine, with a Linux side to run commands on.
bool hasLinuxSide();

// Runs a shell command on the Linux side in `folder` (a Windows path) and waits for it to end;
// false, with why in `why`, when it could not be run or ended with an error.
bool runOnLinuxSide(const std::filesystem::path& folder, const std::string& command,
                    std::string& why);
#endif
