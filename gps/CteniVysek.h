// The end every GPS reader shares: heights the file did not give are asked of the elevation
// service in one batch, and those it does not answer are listed in the reader's result.
#pragma once
#include <cstdio>
#include <functional>
#include <vector>

#include "gps/GpxCteni.h"

// `bezVysky` are points the reader keeps in the TGpx. Without a service (or after a reading
// error, when the caller passes none) every one of them keeps 0 and is listed.
void DoplnVysky(const std::vector<TPlt*>& bezVysky, const TSluzbaVysek* sluzba, TVysledekGpx& r);

// Feeds the file's bytes to `znak` until it returns false or the file ends; false with the
// reason in `chyba` when the file cannot be read to its end (a false from `znak` keeps its own).
bool CtiBajty(std::FILE* f, const std::function<bool(char)>& znak, std::string& chyba);
