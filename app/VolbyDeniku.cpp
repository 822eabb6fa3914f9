// The choices the diary's dialogs share.
#include "app/VolbyDeniku.h"

#include <QComboBox>
#include <QPushButton>
#include <filesystem>

#include "app/Zprava.h"
#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"

namespace fs = std::filesystem;

// Both lists take their pictures from one image list: weather item 1 has picture 0 and wind item 1
// has picture 7. Clearing first lets the dialog call this at each showing without doubling the
// items.
void NaplnPocasiAVitr(QComboBox* pocasi, QComboBox* vitr, const TNazvyKonstant& nazvy)
{
    const TSeznamObrazku& obrazky = ILPocasiVetry();
    pocasi->clear();
    for (int i = 0; i < nazvy.NazevPocasi.VratPocet(); ++i)
        pocasi->addItem(i > 0 ? QIcon(QPixmap::fromImage(obrazky.Obrazek(i - 1))) : QIcon(),
                        platform::cp1250ToQString(nazvy.NazevPocasi[i]));
    pocasi->setCurrentIndex(0);
    vitr->clear();
    for (int i = 0; i < nazvy.NazevVetru.VratPocet(); ++i)
        vitr->addItem(i > 0 ? QIcon(QPixmap::fromImage(obrazky.Obrazek(i + 6))) : QIcon(),
                      platform::cp1250ToQString(nazvy.NazevVetru[i]));
    vitr->setCurrentIndex(0);
}

void TSeznamKol::Nacti() const
{
    const fs::path soubor = VratSlozkuDeniku() / "kola.txt";
    if (!fs::exists(soubor))
        return;
    // Adding items changes the edit text, which would run Zmena in the middle of the load. The
    // buttons are therefore not updated here; the caller runs Zmena afterwards.
    Kolo->blockSignals(true);
    Kolo->clear();
    for (const std::string& k : NactiSeznamSouboru(soubor))
        Kolo->addItem(platform::cp1250ToQString(k));
    Kolo->blockSignals(false);
}

void TSeznamKol::Zmena() const
{
    const QString text = Kolo->currentText();
    if (text.isEmpty()) {
        Pridat->setEnabled(false);
        Odstranit->setEnabled(false);
        return;
    }
    // The search stops at the first match, and -1 stands for none.
    int nalezena = -1;
    for (int i = 0; i < Kolo->count() && nalezena < 0; ++i)
        if (Kolo->itemText(i).toLower() == text.toLower())
            nalezena = i;
    // Selecting the match would overwrite the typed text and signal again. With signals blocked
    // the text is put back, so typing "horské" for an item "Horské" selects it and leaves the
    // user's own spelling in the edit.
    if (nalezena >= 0 && Kolo->currentIndex() != nalezena) {
        Kolo->blockSignals(true);
        Kolo->setCurrentIndex(nalezena);
        Kolo->setEditText(text);
        Kolo->blockSignals(false);
    }
    Pridat->setEnabled(nalezena < 0);
    Odstranit->setEnabled(nalezena >= 0);
}

// Writes the whole list anew after an addition or a removal.
void TSeznamKol::uloz() const
{
    std::vector<std::string> radky;
    for (int i = 0; i < Kolo->count(); ++i)
        radky.push_back(platform::qStringToCp1250(Kolo->itemText(i)));
    // A failure to create the folder is not reported here, because the write that follows fails
    // too and brings its own message.
    std::error_code ec;
    fs::create_directories(VratSlozkuDeniku(), ec);
    const TVysledekDeniku v = UlozSeznamSouboru(VratSlozkuDeniku() / "kola.txt", radky);
    if (!v)
        FZprava->Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
}

// Does not look for a duplicate itself; it relies on Zmena offering the button for new texts only.
// The buttons are set by hand as the blocked signals keep Zmena from running.
void TSeznamKol::PridejKolo() const
{
    const QString text = Kolo->currentText();
    Kolo->blockSignals(true);
    Kolo->addItem(text);
    Kolo->setCurrentIndex(Kolo->count() - 1);
    Kolo->blockSignals(false);
    Pridat->setEnabled(false);
    Odstranit->setEnabled(true);
    uloz();
}

void TSeznamKol::OdstranKolo() const
{
    const int i = Kolo->currentIndex();
    // With no item chosen the list and its file stay untouched.
    if (i < 0)
        return;
    Kolo->blockSignals(true);
    Kolo->removeItem(i);
    Kolo->blockSignals(false);
    Pridat->setEnabled(true);
    Odstranit->setEnabled(false);
    uloz();
}
