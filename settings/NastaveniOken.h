// The window settings store: sizes in 96-per-inch units, each window's generic geometry and list
// columns, sort and folder keys, and the load and save passes over every window's section.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TRegistr;
}
class TNastaveni;

// What sizes are scaled by: the monitor's pixels per inch (device pixels) and the ratio of
// device to widget pixels.
struct TMeritko {
    int q = 96;
    double dpr = 1.0;
};

// The screen of the widget as it is now.
TMeritko MeritkoObrazovky(const QWidget* w);
// The pixels per inch the window recorded (at creation and at every resize or change of screen),
// or the screen's when it recorded none; never 0.
TMeritko MeritkoOkna(const QWidget* w);
// Starts recording the window's pixels per inch, and records it now.
void ZaznamenavejDpi(QWidget* okno);

// A widget size to 96-per-inch units (truncated) and back.
int NaJednotky96(int velikost, const TMeritko& m);
int ZJednotek96(int hodnota, const TMeritko& m);

// The report-style lists whose column widths a window keeps: its list views at any depth except
// those with the property Tag == -1 and those of other windows parented to it.
std::vector<QWidget*> SeznamySloupcu(QWidget* okno);

// Generic geometry of one window under its section (the window's objectName): "Sirka", "Vyska",
// "Maximalizovano" and the column widths (list name + column index).
void NactiOkno(const platform::TRegistr& reg, QWidget* okno);
// The same written; a maximised window keeps the size of its last normal close. The scale is the
// window's recorded one (MeritkoOkna).
void UlozOkno(platform::TRegistr& reg, QWidget* okno);
void UlozOkno(platform::TRegistr& reg, QWidget* okno, const TMeritko& m);

// The sort state of one sortable list: keys word + "RaditSloupec" and word + "RaditVzestupne".
struct TRazeni {
    int Sloupec = 0;
    bool Vzestupne = true;
};
TRazeni NactiRazeni(const platform::TRegistr& reg, std::string_view sekce, std::string_view slovo);
void UlozRazeni(platform::TRegistr& reg, std::string_view sekce, std::string_view slovo, const TRazeni& r);

// Each window's own keys, registered by the window; the passes visit them in the program's fixed
// order of sections (a name outside that order comes last, in order of registration). Either
// action may be empty: some sections are read and never written. Dropped with their owner.
void RegistrujSekciOkna(QObject* vlastnik, std::string sekce, std::function<void(const platform::TRegistr&)> nacti,
                        std::function<void(platform::TRegistr&)> uloz);
// The windows whose size and columns are kept by NactiOkno and UlozOkno; it also starts
// recording the window's pixels per inch.
void RegistrujOknoSGeometrii(QWidget* okno);

// What the passes would visit now, in their order: the registered sections whose owner still
// exists (with whether each is read and written), and the windows with generic geometry.
struct TSekceVPruchodu {
    std::string Sekce;
    bool Nacita = false;
    bool Uklada = false;
};
std::vector<TSekceVPruchodu> SekceNacteni();
std::vector<QWidget*> OknaSGeometrii();

// Loader steps of the other windows: their sections, then the generic geometry.
void NactiNastaveniOken(const platform::TRegistr& reg);
// Saver steps: their sections, then the generic geometry.
void UlozNastaveniOken(platform::TRegistr& reg);

// The keys of section "Form1", the main window; sizes in widget pixels, positions unscaled.
struct TNastaveniForm1 {
    int X = 0;
    int Y = 0;
    int Sirka = 0;
    int Vyska = 0;
    int StatistikaSirkaNazvu = 220;
    int StatistikaSirkaHodnoty = 400;
    int VyskaProfilu = 218;
    int SirkaPanelu = 200;
    bool Maximalizovano = false;
    bool RezimAdmin = false;
    bool ZobrazovatOznaceni = false;
    bool OznaceniViditelne = false; // the menu item exists only for the administrator
    std::string AdresarOtevreni;    // UTF-8
    std::string AdresarUlozeni;
    std::string NazevProgramu = "Sordana"; // windows-1250
    std::string OtevrenaOblast;            // area numbers joined by ';'
};
// Reads the section into the record, which holds the main window's current state as the
// defaults; the screen size gives the centred position when none is stored.
void NactiForm1(const platform::TRegistr& reg, TNastaveniForm1& f, const TMeritko& m, QSize obrazovka);
// Writes it; position and size only when not maximised, "ZobrazovatOznaceni" only while its item
// is visible, "OtevrenaOblast" only while an area is open, "NazevProgramu" never.
void UlozForm1(platform::TRegistr& reg, const TNastaveniForm1& f, const TMeritko& m, bool oblastOtevrena);

// The settings that change outside the settings window, written at every close.
void UlozZmenyMimoDialog(platform::TRegistr& reg, const TNastaveni& n);

// The area numbers of "OtevrenaOblast" in order: pieces that are not whole numbers are skipped.
std::vector<int> RozdelOtevreneOblasti(std::string_view text);
// Whether a command-line argument names a separate route file (extension ".t", any case).
bool JeSouborTrasy(std::string_view argument);
