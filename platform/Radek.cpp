// One row of a report-style list view as model objects fill it (the class is header-only).
#include "platform/Radek.h"
