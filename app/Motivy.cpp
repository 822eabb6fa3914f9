// Colour motifs: the profile's colours and label font saved as small INI files in the motif
// folder, opened into the settings window and applied from the profile's pop-up menu.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cctype>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "platform/Cisla.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

namespace {

// Moves the profile's look between an INI section and the controls of the settings window, never
// straight into the settings. Loading fills the controls and saving reads them, and both sides
// spell the same keys by hand, so a renamed key has to change in both. From the pop-up menu the
// path is longer: the controls are filled from the current settings, overlaid with the motif and
// taken back into the settings, then an open route is redrawn. A missing or unusable number falls
// back to a default, so a partial file still gives a complete look.
constexpr const char* SekceMotivu = "Profil";

// A missing key and a text that parseInt rejects both end in the default, so the callers need no
// error path of their own.
int CtiCele(const platform::TIniSoubor& ini, const char* klic, int vychozi)
{
    const auto h = ini.Hodnota(SekceMotivu, klic);
    if (!h)
        return vychozi;
    return platform::parseInt(*h).value_or(vychozi);
}

// Accepts 0 to 0xFFFFFF, the range UlozMotiv writes. A stored -1 or 16777216 gives the default
// instead of a colour cut down to its low bits.
TColor CtiBarvu(const platform::TIniSoubor& ini, const char* klic, TColor vychozi)
{
    const int c = CtiCele(ini, klic, static_cast<int>(vychozi));
    return (c < 0 || c > 0xFFFFFF) ? vychozi : static_cast<TColor>(c);
}

// Looks at the last four characters without regard to case, so "Les.INI" passes. A bare ".ini"
// passes too, which lets PBUlozitClick hand in just the extension.
bool JeIni(const std::string& jmeno)
{
    if (jmeno.size() < 4)
        return false;
    std::string p = jmeno.substr(jmeno.size() - 4);
    // The parameter is unsigned char because std::tolower must not be given a negative value,
    // which an accented byte would be where char is signed.
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return p == ".ini";
}

// The motif files of a folder in the order of its listing.
std::vector<std::filesystem::path> SouboryMotivu(const std::filesystem::path& slozka)
{
    std::vector<std::filesystem::path> v;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and
    // an error in the middle ends the loop with the files found so far.
    for (std::filesystem::directory_iterator it(slozka, ec), konec; !ec && it != konec; it.increment(ec)) {
        // A separate code, so that one entry whose type cannot be read is skipped without ending
        // the whole listing.
        std::error_code ec2;
        if (it->is_regular_file(ec2) && JeIni(it->path().filename().string()))
            v.push_back(it->path());
    }
    return v;
}

QString FiltrMotivu() { return QString::fromUtf8("Motivy (*.ini)"); }

// Both motif dialogs start in the motif folder, made with its parents when the program's data
// folder does not exist yet; a folder that cannot be made is still given to the dialog.
QString VychoziMotiv(const std::filesystem::path& slozka)
{
    std::error_code ec;
    std::filesystem::create_directories(slozka, ec);
    return QString::fromStdString((slozka / "*.ini").string());
}

} // namespace

// Changes controls only; the settings follow when PrevezmiOvladace is called. Setting a check box
// from code sends no clicked signal, so the rules in the CBP...Click handlers do not run here,
// while the radio buttons' toggled signal does show or hide the second colour panels.
void TFNast::NactiMotiv(const std::filesystem::path& soubor)
{
    platform::TIniSoubor ini;
    ini.Nacti(soubor); // a missing file gives every default
    auto prep = [&](const char* klic, bool vychozi) { return CtiCele(ini, klic, vychozi ? 1 : 0) != 0; };
    CBPNebe->setChecked(prep("Nebe", true));
    CBPZeme->setChecked(prep("Zeme", true));
    // Has to be read before the file's value replaces it, since only a curve switched off by this
    // very load is given a substitute.
    const bool bylaKrivka = CBPKrivka->isChecked();
    CBPKrivka->setChecked(prep("Krivka", false));
    // Something must still draw the profile's line.
    if (bylaKrivka && !CBPKrivka->isChecked())
        CBPTypCesty->setChecked(true);
    CBPPodkladNazvu->setChecked(prep("PodkladNazvu", false));
    (prep("BarevnyPrechodNebe", true) ? RBPBarevnyPrechodNebe : RBPJednaBarvaNebe)->setChecked(true);
    (prep("BarevnyPrechodZeme", true) ? RBPBarevnyPrechodZeme : RBPJednaBarvaZeme)->setChecked(true);
    PPBarvaZeme1->NastavBarvu(CtiBarvu(ini, "BarvaZeme1", 0x9F6B00));
    PPBarvaZeme2->NastavBarvu(CtiBarvu(ini, "BarvaZeme2", 0xFFFFFF));
    PPBarvaNebe1->NastavBarvu(CtiBarvu(ini, "BarvaNebe1", 0x9F6B00));
    PPBarvaNebe2->NastavBarvu(CtiBarvu(ini, "BarvaNebe2", 0x9FE2FF));
    PPBarvaPodkladu->NastavBarvu(CtiBarvu(ini, "BarvaPodkladu", Profil.BarvaNebe1));
    PPBarvaMrizek->NastavBarvu(CtiBarvu(ini, "BarvaMrizek", 0x9F9E6E));
    PPBarvaOs->NastavBarvu(CtiBarvu(ini, "BarvaOs", 0x9FE2FF));
    PPBarvaKrivky->NastavBarvu(CtiBarvu(ini, "BarvaKrivky", 0x000000));
    PPBarvaPodkladuNazvu->NastavBarvu(CtiBarvu(ini, "BarvaPodkladuNazvu", 0xFFFFFF));
    TPismo p;
    // Keeps the point size usable: 0 in the file becomes 1, and 5000 becomes 400.
    p.Velikost = std::clamp(CtiCele(ini, "FontVelikost", 10), 1, 400);
    p.Nazev = ini.ReadString(SekceMotivu, "FontNazev", "Calibri");
    p.Barva = CtiBarvu(ini, "FontBarva", 0x000000);
    ukazPismo(EPUkazkovyText, p);
}

// Saves what the controls show at this moment, whether or not the window is confirmed later.
bool TFNast::UlozMotiv(const std::filesystem::path& soubor) const
{
    platform::TIniSoubor ini;
    ini.Nacti(soubor); // other keys and sections of an existing file stay
    auto prep = [&](const char* klic, bool ano) { ini.WriteString(SekceMotivu, klic, ano ? "1" : "0"); };
    // Written as a decimal number of 24 bits, so white is stored as 16777215, the highest value
    // CtiBarvu accepts.
    auto barva = [&](const char* klic, TColor c) { ini.WriteString(SekceMotivu, klic, platform::formatInt(c & 0xFFFFFF)); };
    prep("Nebe", CBPNebe->isChecked());
    prep("Zeme", CBPZeme->isChecked());
    prep("Krivka", CBPKrivka->isChecked());
    prep("PodkladNazvu", CBPPodkladNazvu->isChecked());
    prep("BarevnyPrechodNebe", RBPBarevnyPrechodNebe->isChecked());
    prep("BarevnyPrechodZeme", RBPBarevnyPrechodZeme->isChecked());
    barva("BarvaZeme1", PPBarvaZeme1->Barva());
    barva("BarvaZeme2", PPBarvaZeme2->Barva());
    barva("BarvaNebe1", PPBarvaNebe1->Barva());
    barva("BarvaNebe2", PPBarvaNebe2->Barva());
    barva("BarvaPodkladu", PPBarvaPodkladu->Barva());
    barva("BarvaMrizek", PPBarvaMrizek->Barva());
    barva("BarvaOs", PPBarvaOs->Barva());
    barva("BarvaKrivky", PPBarvaKrivky->Barva());
    barva("BarvaPodkladuNazvu", PPBarvaPodkladuNazvu->Barva());
    TPismo p;
    prevezmiPismo(EPUkazkovyText, p);
    ini.WriteString(SekceMotivu, "FontVelikost", platform::formatInt(p.Velikost));
    ini.WriteString(SekceMotivu, "FontNazev", p.Nazev);
    barva("FontBarva", p.Barva);
    return ini.Uloz(soubor);
}

void TFNast::PBUlozitClick()
{
    const QString vychozi = VychoziMotiv(SlozkaMotivu);
    // No overwrite question is asked here; UlozMotiv merges its keys into a file that already
    // exists.
    QString jmeno = QFileDialog::getSaveFileName(this, QString(), vychozi, FiltrMotivu(), nullptr,
                                                 QFileDialog::DontConfirmOverwrite);
    if (jmeno.isEmpty())
        return;
    std::string s = jmeno.toStdString();
    // "les" becomes "les.ini" and "les.txt" becomes "les.txt.ini". Without the ending
    // SouboryMotivu would not list the file in the menu.
    if (!JeIni(std::filesystem::path(s).extension().string()))
        s += ".ini";
    if (!UlozMotiv(std::filesystem::path(s)) && FZprava)
        FZprava->Zobraz(TextZpravy("Form1", "SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

void TFNast::PBOtevritClick()
{
    const QString vychozi = VychoziMotiv(SlozkaMotivu);
    const QString jmeno = QFileDialog::getOpenFileName(this, QString(), vychozi, FiltrMotivu());
    if (!jmeno.isEmpty())
        NactiMotiv(std::filesystem::path(jmeno.toStdString()));
}

// ---------------------------------------------------------------------------------------------

void TForm1::NaplnMenuMotivu(QMenu* menu)
{
    menu->clear();
    for (const std::filesystem::path& p : SouboryMotivu(FNast->SlozkaMotivu)) {
        const std::string jmeno = p.filename().string();
        // JeIni has let through only names of four characters or more, so this subtraction cannot
        // wrap below zero.
        QString nazev = QString::fromStdString(jmeno.substr(0, jmeno.size() - 4));
        QString text = nazev;
        // A single & would mark a shortcut letter in the menu text. The doubled form is for
        // display only; the action's data keeps the plain name, from which the file path is built.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = menu->addAction(text);
        a->setData(nazev);
        connect(a, &QAction::triggered, this, [this, a] { Bezpecne([&] { PopUpMotivProfiluClick(a); }); });
    }
}

void TForm1::PopUpMotivProfiluClick(QAction* polozka)
{
    QString nazev = polozka->data().toString();
    if (nazev.isEmpty())
        nazev = polozka->text().remove(QLatin1Char('&'));
    const std::filesystem::path soubor = FNast->SlozkaMotivu / (nazev.toStdString() + ".ini");
    std::error_code ec;
    if (std::filesystem::is_regular_file(soubor, ec)) {
        // Through the dialog's controls, as if chosen there; the store is not written.
        const bool jazyk = FNast->ZmenaJazyka;
        // Must come first: PrevezmiOvladace reads the whole window, and controls left over from a
        // cancelled run would otherwise get into the settings together with the motif.
        FNast->NastavOvladace();
        FNast->NactiMotiv(soubor);
        FNast->PrevezmiOvladace();
        FNast->ZmenaJazyka = jazyk;
        if (Trasa) {
            // Read before the redraw. The position is put back only if the bar was in use, and
            // setValue limits it to the range the bar has by then.
            const bool posuvnik = SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled();
            const int pozice = SBProfilHoriz->value();
            ObnovZobrazeni(true, true, false, Progress, 100);
            if (posuvnik)
                SBProfilHoriz->setValue(pozice);
        }
    }
    // Done even when the motif file no longer exists, so the menu state and the progress bar are
    // reset either way.
    PopUpZobrazeno = false;
    Progress->setValue(0);
}
