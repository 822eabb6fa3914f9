// The guard the main window's event handlers run in: nothing they throw leaves them.
#pragma once
#include <exception>
#include <string>

#include "app/Zprava.h"

// Runs an event handler; a failure is shown in the message box and the window carries on.
template <class F>
void Bezpecne(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        if (FZprava)
            FZprava->Zobraz(std::string("Chyba: ") + e.what(), TFZprava::IkonaChyba, TFZprava::SadaOk);
    } catch (...) {
        if (FZprava)
            FZprava->Zobraz("Chyba", TFZprava::IkonaChyba, TFZprava::SadaOk);
    }
}
