// What runs of the program that ended without tidying up (killed, crashed) left behind: their
// private temporary folders, which may hold a whole unpacked area package, and the temporary files
// of a route file being written. Only names of the program's own patterns are touched, and never
// what a run that is still alive may be using.
#pragma once
#include <filesystem>
#include <string>

// Whether a process with this ID is alive on this machine (also one of another user's).
bool BeziProces(long pid);

// Removes from `docasna` (the system's temporary folder) each private temporary folder
// "sordana-PID-XXXXXX" whose run PID has ended, with all it holds. Gives how many went.
int UklidDocasneSlozky(const std::filesystem::path& docasna);

// Removes from the map folder `slozka` and its "Zaloha" folder what a dead run left of the route
// file of area `zaklad` (of every area when empty): ".N.trt.PID.K.tmp" of a run PID that has ended,
// and ".N.trt.novy" unless a live run is installing area N (its private temporary folder in
// `docasna` then holds an install folder "instalace-N-K"). Gives how many files went.
int UklidSouboryTras(const std::filesystem::path& slozka, const std::string& zaklad,
                     const std::filesystem::path& docasna);

// Both over the system's temporary folder: at start for every area of the map folder, and when an
// area is opened for that area (the temporary folder is looked through once per run).
void UklidPoUkoncenychBezich(const std::filesystem::path& slozkaMap, const std::string& zaklad = {});
