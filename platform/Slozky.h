// The system folders the program's own folders are built from, this run's private temporary
// folder, and the folder chooser.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The folder of the program's data (world outline, area and language folders), ending in '/':
// <program>/../share/sordana/ when the program is installed there, otherwise the source tree the
// program was built from.
std::filesystem::path slozkaProgramu();

// The user's data folder (XDG data home), ending in '/'; empty when the system names none. It is
// not created.
std::filesystem::path slozkaDatUzivatele();

// The first all-users data folder (XDG data dirs), ending in '/'; empty when there is none.
std::filesystem::path slozkaDatVsechUzivatelu();

// This run's private temporary folder (mode 0700), made at the first call and removed with all
// its contents when the program ends; ending in '/'. Empty when it could not be made. Its name,
// "sordana-PID-XXXXXX" in the system's temporary folder, carries the run's process ID, so that
// the folder of a run that was killed can be told from a live run's and removed.
std::filesystem::path soukromaDocasnaSlozka();

// The system's temporary folder (TMPDIR or /tmp), in which the private folders are made.
std::filesystem::path systemovaDocasnaSlozka();

// Shows the folder chooser over the active window with a windows-1250 title, starting in the given
// folder (none when empty). Returns the chosen folder without a trailing '/' (except the root), or
// an empty path when the user cancelled. The network switch has no meaning here and is ignored.
std::filesystem::path vyberSlozku(const std::string& titulek, const std::filesystem::path& pocatecni,
                                  bool sit = false);

} // namespace platform
