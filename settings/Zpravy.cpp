// The message catalogue: every window's message ids with their built-in Czech texts.
#include "settings/Zpravy.h"

#include <unordered_map>

#include "platform/Ini.h"
#include "platform/Kodovani.h"

namespace {

// In the order the language files list them, window by window. Texts are UTF-8 here and
// turned into windows-1250 once.
constexpr std::array<TZpravaKatalogu, PocetZprav> Katalog = {{
    // Form1
    {"Form1", "UlozitTrasu", "Přejete si uložit trasu?"},
    {"Form1", "SpojeniNenalezeno", "Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání na cesty určitého typu (změňte Funkce/Nastavení.../Vyhledávání Trasy)."},
    {"Form1", "MistaVTrase", "V trase nesmí být dvě stejná místa za sebou (#)."},
    {"Form1", "PrepsatOblast", "Opravdu chcete přepsat stávající mapu?"},
    {"Form1", "UlozitOblast", "Přejete si uložit mapu #?"},
    {"Form1", "ChybaTrasy", "Otevřená trasa ukazuje na neexistující místa nebo cesty.\nOpravíte ji jednoduše tak, že stisknete tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou trasou spokojeni a poté trasu znovu uložíte."},
    {"Form1", "ExportTrasyUspesny", "Export trasy proběhl úspěšně."},
    {"Form1", "OblastNenainstalovana", "Mapu, ve které se nachází otevíraná trasa, nemáte nainstalovánu. Získat ji můžete z webových stránek programu."},
    {"Form1", "NacistReport", "Přejete si skutečně načíst do mapy veškeré změny, které Vámi byly v minulosti provedeny?"},
    {"Form1", "Cesta", "Cesta"},
    {"Form1", "DveStejnaMista", "Zadané místo je již v trase na tomto pořadí."},
    {"Form1", "JinePruchoziMisto", "K zadanému místu nevedou vámi povolené cesty. Proto bude přidáno nejbližší místo, ke kterému povolené cesty vedou. Cesty můžete povolit v menu Funkce / Nastavení / záložka Vyhledávání trasy."},
    {"Form1", "NepovolenaCesta", "Zadaná cesta není povolena. Cesty můžete povolit v menu Funkce / Nastavení / záložka Vyhledávání trasy."},
    {"Form1", "NalezenyAktualizace", "Byly zjištěny aktualizace map. Přejete si je nainstalovat?"},
    {"Form1", "SouborNeulozen", "Chyba zápisu na disk, soubor se nepodařilo uložit."},
    // Form1: printing
    {"Form1", "TiskTiskarna", "Tisk se nepodařil: tiskárnu se nepodařilo otevřít."},
    {"Form1", "TiskSlozkaChybi", "Tisk se nepodařil: složka souboru # neexistuje."},
    {"Form1", "TiskBezPristupu", "Tisk se nepodařil: do složky souboru # nelze zapisovat."},
    {"Form1", "TiskCilJeSlozka", "Tisk se nepodařil: # je složka, ne soubor."},
    {"Form1", "TiskNezapsan", "Tisk se nepodařil: soubor # se nepodařilo zapsat celý, disk je možná plný."},
    {"Form1", "TiskNevytvoren", "Tisk se nepodařil: soubor # nelze vytvořit."},
    // Form1: the user's edit file replayed with lines left out
    {"Form1", "VynechaneUpravy", "Ze souboru úprav mapy nebylo možné načíst řádků: #, první z nich je řádek #. Ostatní úpravy byly načteny."},
    // FMisto
    {"FMisto", "IDExistuje", "Místo s uvedeným ID je již v databázi."},
    {"FMisto", "IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"FMisto", "ChybnaVyska", "Místo má nepřípustnou nadmořskou výšku. Zadajte ji v rozsahu od -1000 do 10000 m n.m."},
    {"FMisto", "ChybnaSirka", "Místo má nepřípustnou zeměpisnou šířku. Zadajte ji v rozsahu od -90° do 90°."},
    {"FMisto", "ChybnaDelka", "Místo má nepřípustnou zeměpisnou délku. Zadajte ji v rozsahu od -180° do 180°."},
    {"FMisto", "ChybnyNazev", "Místo má nepřípustný název. Zadajte jej bez počátečních a koncových mezer."},
    {"FMisto", "ChybnyDruh", "Místa tohoto druhu není možno do mapy 'ručně' přidávat."},
    // FMisto: texts that would break the place's record
    {"FMisto", "ZakazaneZnaky", "Název ani poznámka nesmí obsahovat znaky | ; \\, trojici @@@ ani konce řádků."},
    // FMisto: the height from the elevation service, a notation text that is no number
    {"FMisto", "VyskaSelhala", "Server výšek nevrátil výšku místa; nadmořská výška zůstala beze změny."},
    {"FMisto", "NeniCislo", "'#' není platná číselná hodnota."},
    // FAdmin
    {"FAdmin", "OdstranitMisto", "Přejete si skutečně odstranit místo?"},
    {"FAdmin", "OdstranitCestu", "Přejete si skutečně odstranit cestu?"},
    {"FAdmin", "OdstranitObjekt", "Přejete si skutečně odstranit objekt(y)?"},
    {"FAdmin", "OdstranitOblast", "Přejete si skutečně odstranit propojení na mapu(y)?"},
    {"FAdmin", "OdstranMistoVarovani", "Varování: přejete si pokračovat, přestože se odstraňované místo nachází v trase #"},
    {"FAdmin", "OdstranCestuVarovani", "Varování: přejete si pokračovat, přestože se odstraňovaná cesta nachází v trase #"},
    {"FAdmin", "OdstranMistoVNoveTrase", "Odstraňované místo se nachází v nové trase a nemůže být proto odstraněno."},
    {"FAdmin", "OdstranCestuVNoveTrase", "Odstraňovaná cesta se nachází v nové trase a nemůže být proto odstraněna."},
    // FAdmin: the stamp and seams imports, the maintainer tools and the connectable-map dialog
    {"FAdmin", "PridanoZnamek", "Přidaných turistických známek: #, upravených turistických známek: #"},
    {"FAdmin", "ImportSvu", "Z oblasti # zkopírováno do oblasti # celkem # švů."},
    {"FAdmin", "OriznoutOblast", "Přejete si skutečně oříznout mapu? Odstraněná místa, cesty, objekty a média nelze vrátit zpět."},
    {"FAdmin", "NastavitSpravce", "Přejete si nastavit správce mapy na #?"},
    {"FAdmin", "NeulozeneUpravy", "Mapa obsahuje neuložené úpravy. Tento nástroj nezapisuje do záznamu úprav a vymaže jeho historii; uložte proto mapu nejdříve."},
    {"FAdmin", "ChybneIDOblasti", "'#' není platná celočíselná hodnota."},
    // FCesta
    {"FCesta", "IDExistuje", "Cesta s uvedeným ID je již v databázi."},
    {"FCesta", "IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"FCesta", "NezvolenaMista", "Cesta nemá zvolena krajní místa."},
    {"FCesta", "StejnaMista", "Cesta nemá správě zvolena krajní místa."},
    {"FCesta", "ChybnaDelka", "Cesta má nepřípustnou délku."},
    {"FCesta", "ChybnyProfil", "Cesta má chybně zadaný výškový profil. Body profilu musí být zadány vzestupně a žádná ze vzdáleností nesmí přesáhnout délku cesty."},
    {"FCesta", "OdstranitBod", "Opravdu odstranit bod(y)?"},
    {"FCesta", "UpravCestuVarovani", "Varování: byla změněna krajní místa cesty. Přejete si pokračovat, přestože se upravovaná cesta nachází v trase #"},
    {"FCesta", "MistoJeTZ", "Turistická známka nemůže být použita jako krajní místo cesty."},
    // FCesta: texts that would break the path's record, heights the elevation service did not give
    {"FCesta", "ZakazaneZnaky", "Název, značení ani poznámka nesmí obsahovat znaky | ; \\, trojici @@@ ani konce řádků."},
    {"FCesta", "VyskySelhaly", "Výšky se ze serveru výšek nepodařilo načíst; profil cesty zůstal beze změny."},
    {"FCesta", "VyskyChybi", "Server výšek nevrátil výšku pro # bodů tvaru; tyto body nebyly do profilu přidány."},
    // FObjekt
    {"FObjekt", "IDExistuje", "Objekt s uvedeným ID je již v databázi."},
    {"FObjekt", "IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"FObjekt", "OdstranitBod", "Opravdu odstranit bod?"},
    // FObjekt: texts that would break the object's record
    {"FObjekt", "ZakazaneZnaky", "Název ani poznámka nesmí obsahovat znaky | ; \\, trojici @@@ ani konce řádků."},
    // FTrasa
    {"FTrasa", "OdstranitTrasu", "Přejete si skutečně trasu odstranit?"},
    {"FTrasa", "PrepsatTrasu", "Přejete si skutečně přepsat tuto trasu?"},
    {"FTrasa", "FormUlozitTrasu", "Uložit trasu mapy"},
    {"FTrasa", "FormOtevritTrasu", "Otevřít trasu mapy"},
    {"FTrasa", "FormZnaceneTrasy", "Značené trasy mapy"},
    {"FTrasa", "FormOnLineTrasy", "On-line trasy mapy"},
    {"FTrasa", "FiltrNeniAktivni", "(filtr tras není aktivní)"},
    // FMedia
    {"FMedia", "OdstranitMedium", "Přejete si skutečně odstranit toto médium?"},
    {"FMedia", "NahraditMedium", "Přejete si nahradit médium #?"},
    // FMedia: file names that would break the media record
    {"FMedia", "ZakazaneZnaky", "Název média nesmí obsahovat znaky | ; \\, trojici @@@ ani konce řádků."},
    // FDenik
    {"FDenik", "OblastOdstranena", "Mapa svázaná s tímto výletem byla odstraněna"},
    {"FDenik", "TrasaOdstranena", "Trasa svázaná s tímto výletem byla odstraněna"},
    {"FDenik", "OdstranitVylet", "Opravdu si přejete výlet z deníku odstranit?"},
    {"FDenik", "NesvazanyVylet", "Tento výlet není svázán s konkrétní trasou."},
    {"FDenik", "UlozitDenik", "Deník byl upraven, mají se změny uložit?"},
    {"FDenik", "OdstranitDenik", "Opravdu si přejete odstranit tento deník a všechny výlety z něj?"},
    {"FDenik", "ExportUspesny", "Export deníku proběhl úspěšně."},
    {"FDenik", "FDenik", "Deník"},
    // FDenik: the diary files
    {"FDenik", "DenikNelzeOtevrit", "Deník # nelze otevřít."},
    {"FDenik", "DenikNeulozen", "Deník se nepodařilo uložit: #"},
    {"FDenik", "ChybnaHodnota", "Deník je poškozen: hodnota na pozici # nemá správný tvar."},
    {"FDenik", "ChybnyClen", "Soubor výletu „#“ má v deníku nepřípustný název, proto nebyl použit."},
    // FDenik: the diary window
    {"FDenik", "ClenNeulozen", "Soubor výletu se nepodařilo uložit do deníku: #"},
    {"FDenik", "ExportNeuspesny", "Soubor # se nepodařilo zapsat."},
    // FServis
    {"FServis", "FServis", "Servisní záznamy"},
    {"FServis", "OdstranitZaznam", "Opravdu si přejete záznam ze servisu odstranit?"},
    {"FServis", "UlozitServis", "Servis byl upraven, mají se změny uložit?"},
    {"FServis", "OdstranitServis", "Opravdu si přejete odstranit tento servis a všechny záznamy z něj?"},
    {"FServis", "ExportUspesny", "Export servisu proběhl úspěšně."},
    {"FServis", "KoloNevybrano", "(kolo nevybráno)"},
    {"FServis", "KomponentaNevybrana", "(komponenta nevybrána)"},
    // FServis: the service file
    {"FServis", "ServisNelzeOtevrit", "Servis # nelze otevřít."},
    {"FServis", "ServisNeulozen", "Servis se nepodařilo uložit: #"},
    {"FServis", "ChybnaHodnota", "Servis je poškozen: hodnota na pozici # nemá správný tvar."},
    // FZaznam: the service record editor
    {"FZaznam", "ChybnaCena", "Cena musí být číslo, například 1250 nebo 12.5."},
    // FVylet
    {"FVylet", "ZvolteOblast", "Zvolte prosím mapu, do které váš výlet spadá."},
    {"FVylet", "ZvolteTrasu", "Zvolte prosím trasu, které se váš výlet týká."},
    {"FVylet", "ZvolteSoubor", "Zvolte prosím soubor trasy, který se vášeho výletu týká."},
    {"FVylet", "VyplnNazevVyletu", "Vyplňte, prosím, název výletu."},
    // FVylet: fields and route files that cannot be read
    {"FVylet", "ChybnaHodnotaPole", "Pole „#“ nemá správný tvar."},
    {"FVylet", "TrasuNelzeNacist", "Ze souboru # se nepodařilo načíst trasu."},
    // FExportObr
    {"FExportObr", "ExportUspesny", "Export do obrázku proběhl úpěšně."},
    // FExportObr: a picture that is not drawn or not written
    {"FExportObr", "PrazdnyRozmer", "Obrázek nebyl vytvořen: rozměr obrázku není vyplněn."},
    {"FExportObr", "MalyRozmer", "Obrázek nebyl vytvořen: rozměr obrázku je menší než nejmenší povolený."},
    {"FExportObr", "BezPolohy", "Obrázek nebyl vytvořen: není zvolena poloha profilu vůči mapě."},
    {"FExportObr", "BezRadku", "Obrázek nebyl vytvořen: statistika trasy nemá žádný řádek."},
    {"FExportObr", "BezTrasy", "Obrázek nebyl vytvořen: není co kreslit (chybí trasa, mapa nebo výškový profil trasy)."},
    {"FExportObr", "Nezapsano", "Obrázek # se nepodařilo uložit: #"},
    // FHromadnyExport
    {"FHromadnyExport", "SouborChybi", "Soubor # neexistuje."},
    {"FHromadnyExport", "Preskocen", "Soubor # byl přeskočen: #"},
    {"FHromadnyExport", "BezTrasy", "Soubor # neobsahuje žádnou trasu."},
    {"FHromadnyExport", "Nenakresleno", "Obrázek # nebyl vytvořen: #"},
    {"FHromadnyExport", "Nezapsano", "Obrázek # se nepodařilo uložit, převod byl zastaven: #"},
    {"FHromadnyExport", "Souhrn", "Převedeno souborů: #, uloženo obrázků: #, přeskočeno souborů: #."},
    // FExportHtml
    {"FExportHtml", "ExportUspesny", "Export do HTML proběhl úpěšně."},
    {"FExportHtml", "Mapa", "Mapa"},
    {"FExportHtml", "Itinerar", "Itinerář"},
    {"FExportHtml", "Statistika", "Statistika"},
    {"FExportHtml", "VyskovyProfil", "Výškový profil"},
    {"FExportHtml", "RychlostniProfil", "Rychlostní profil"},
    {"FExportHtml", "Soubory", "Soubory"},
    {"FExportHtml", "SouborGpx", "Popis trasy ve formátu GPX"},
    {"FExportHtml", "SouborKml", "Popis trasy ve formátu KML"},
    {"FExportHtml", "SouborPlt", "Popis trasy ve formátu PLT"},
    {"FExportHtml", "SouborT", "Popis trasy ve formátu T"},
    {"FExportHtml", "NeulozeneCasti", "Stránka je uložena, ale tyto části se nepodařilo uložit:"},
    // FExport
    {"FExport", "ExportUspesny", "Export proběhl úpěšně."},
    {"FExport", "VyplnLogin", "Vyplňte, prosím, přihlašovací údaje."},
    {"FExport", "VyplnNazevVyletu", "Vyplňte, prosím, název výletu."},
    // FExport: a file of the XML export that could not be written
    {"FExport", "Nezapsano", "Soubor # se nepodařilo uložit: #"},
    // FNast
    {"FNast", "Prednastavene", "Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní hodnoty?"},
    // FNast: the title of the font's colour dialog
    {"FNast", "BarvaPisma", "Barva písma"},
    // FOblast
    {"FOblast", "MaxPocetMap", "Najednou je možno otevřít maximálně 3 mapy."},
    // FProfilTvar
    {"FProfilTvar", "UpravaBoduProfilu", "Úprava bodu profilu cesty"},
    {"FProfilTvar", "NovyBodProfilu", "Nový bod profilu cesty"},
    {"FProfilTvar", "Vzdalenost", "Vzdálenost (X)"},
    {"FProfilTvar", "Vyska", "Nadmořská výška (Y)"},
    {"FProfilTvar", "UpravaBoduTvaru", "Úprava bodu tvaru cesty"},
    {"FProfilTvar", "NovyBodTvaru", "Nový bod tvaru cesty"},
    {"FProfilTvar", "Sirka", "Zeměpisná šířka (Y)"},
    {"FProfilTvar", "Delka", "Zeměpisná délka (X)"},
    // FZprava
    {"FZprava", "Dotaz", "Dotaz"},
    {"FZprava", "Info", "Informace"},
    {"FZprava", "Varovani", "Varování"},
    {"FZprava", "Chyba", "Chyba"},
    // FBublinaOblasti
    {"FBublinaOblasti", "Mapa", "Mapa"},
    // FBublinaHrany
    {"FBublinaHrany", "Cesta1", "Cesta z"},
    {"FBublinaHrany", "Cesta2", "do"},
    {"FBublinaHrany", "Nahoru", "nahoru"},
    {"FBublinaHrany", "Dolu", "dolů"},
    {"FBublinaHrany", "Vzdalenost", "Vzdálenost"},
    {"FBublinaHrany", "Znaceni", "Značení"},
    // FBublinaUzlu
    {"FBublinaUzlu", "Vzdalenost", "Vzdálenost"},
    // FRozdeleni
    {"FRozdeleni", "DelkaCesty", "Překročena délka cesty"},
    {"FRozdeleni", "CasTam", "Překročen čas k dělícímu místu tam"},
    {"FRozdeleni", "CasZpet", "Překročen čas od dělícího místa zpět"},
    {"FRozdeleni", "NezadanaDelka", "Nezadána délka cesty"},
    // FPravitko: the caption of each picking mode
    {"FPravitko", "Pravitko", "Pravitko"},
    {"FPravitko", "PolohaMista", "Zvolte polohu místa (esc = přeskočit)"},
    {"FPravitko", "TvarCesty", "Zvolte tvar cesty (esc = přeskočit)"},
    {"FPravitko", "TvarObjektu", "Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)"},
    {"FPravitko", "DeliciMisto", "Zvolte polohu místa dělícího cestu (esc = přeskočit)"},
    // FAktualizace
    {"FAktualizace", "MapyAktualni", "Všechny mapy jsou aktuální."},
    // FAktualizace: the user's edit file replayed after an install with lines left out
    {"FAktualizace", "VynechaneUpravy", "Mapa #: ze souboru úprav mapy nebylo možné načíst řádků: #, první z nich je řádek #. Ostatní úpravy byly načteny."},
    // FEmail
    {"FEmail", "NeodeslanyEmail", "E-mail se nepodařilo odeslat na adresu"},
    {"FEmail", "NadpisEmailu", "Trasa"},
    {"FEmail", "ChybnyPort", "Port serveru odchozí pošty musí být celé číslo od 1 do 65535."},
    {"FEmail", "NeulozenaStranka", "Stránku trasy pro e-mail se nepodařilo připravit, e-mail nebyl odeslán:"},
    {"FEmail", "NastavteSMTP", "Je třeba nastavit server odchozí pošty (SMTP). Jaký SMTP server použít, Vám sdělí správce sítě, poskytovatel internetového připojení nebo poskytovatel e-mailu."},
    // FGeocaching
    {"FGeocaching", "UlozitKese", "Seznam keší byl změněn, přejete si jej uložit?"},
    // FGps
    {"FGps", "NelzeOtevrit", "soubor nelze otevřít"},
    {"FGps", "NeznamaChyba", "neznámá chyba"},
    {"FGps", "Preskocen", "soubor byl přeskočen, okno GPS záznamů načítá jen soubory GPX, KML, KMZ a PLT"},
    {"FGps", "BezPolohy", "vynecháno bodů bez zeměpisné polohy: #"},
    {"FGps", "BezVysky", "bodů bez nadmořské výšky (mají 0 m): #"},
    {"FGps", "ChybaVysek", "výšky se nepodařilo doplnit z výškové služby"},
    {"FGps", "SluzbaNenastavena", "Chybějící výšky bodů nelze doplnit: není nastavena adresa a klíč výškové služby."},
    // FGps: the GPS file readers' messages ('#' is a short excerpt of the file or a number)
    {"FGps", "SouborNelzeOtevrit", "soubor nelze otevřít"},
    {"FGps", "NeniBeznySoubor", "nejde o běžný soubor (je to složka, zařízení nebo roura)"},
    {"FGps", "SouborNelzeDocist", "soubor se nepodařilo dočíst do konce"},
    {"FGps", "NeplatneCislo", "'#' není platné číslo"},
    {"FGps", "NeplatneDatum", "'#' není platné datum"},
    {"FGps", "NeplatnyCas", "'#' není platný čas"},
    {"FGps", "NeplatneSouradnice", "'#' nejsou platné souřadnice"},
    {"FGps", "NeniGpx", "soubor není ve formátu GPX (chybí v něm prvek gpx)"},
    {"FGps", "KonecVTracku", "soubor končí uprostřed stopy"},
    {"FGps", "KonecVTrase", "soubor končí uprostřed trasy"},
    {"FGps", "KonecVeWaypointu", "soubor končí uprostřed bodu (waypointu)"},
    {"FGps", "KonecVGpx", "soubor končí uprostřed prvku gpx"},
    {"FGps", "PrilisMnohoBodu", "soubor obsahuje více než # bodů, nejvíce, kolik smí mít jeden soubor"},
    {"FGps", "NeniKmz", "soubor není archiv KMZ (ZIP)"},
    {"FGps", "KmzBezDocKml", "archiv neobsahuje soubor doc.kml"},
    {"FGps", "KmzPoskozeny", "soubor doc.kml v archivu je poškozený"},
    {"FGps", "KmzPrilisVelky", "soubor doc.kml se z archivu rozbalí na více než # bajtů, nejvíce, kolik tento archiv smí mít"},
    // FStopa
    {"FStopa", "SouborNeulozen", "Soubor se nepodařilo uložit: "},
    {"FStopa", "BezVysky", "Bodů stopy zapsaných bez nadmořské výšky: #"},
    {"FStopa", "ChybaVysek", "Výšky bodů se nepodařilo získat z výškové služby."},
    {"FStopa", "SluzbaNenastavena", "Výšky bodů nelze doplnit: není nastavena adresa a klíč výškové služby."},
    // FStopa: turning the track into places and paths
    {"FStopa", "StejnaMista", "Bod # by ukončil cestu na místě, kde začíná (body leží nejvýše 50 m od sebe nebo od téhož místa). "
                              "Označte mezi nimi další bod. Nic nebylo převedeno."},
    // FExportGPX
    {"FExportGPX", "ChybnaRychlost", "'#' není platné číslo. Zadejte průměrnou rychlost v km/h."},
    {"FExportGPX", "NulovaRychlost", "Pro časové údaje stopy musí být průměrná rychlost větší než 0 km/h."},
    // FStatistika
    {"FStatistika", "Nezobrazovat", "(nezobrazovat)"},
    // FStatistika: the chart picture
    {"FStatistika", "ObrazekNeulozen", "Obrázek grafu se nepodařilo uložit: #"},
    // FKontrolor: ID texts, findings and details of the checker's rows
    {"FKontrolor", "Cesta", "Cesta"},
    {"FKontrolor", "Misto", "Místo"},
    {"FKontrolor", "Medium", "Médium"},
    {"FKontrolor", "Trasa", "Trasa"},
    {"FKontrolor", "Mista", "Místa"},
    {"FKontrolor", "NulovaDelka", "Nulová délka"},
    {"FKontrolor", "PrilisDlouha", "Příliš dlouhá"},
    {"FKontrolor", "DetailDelka", "Délka = #"},
    {"FKontrolor", "BezDruhuCesty", "Není vybrán druh cesty"},
    {"FKontrolor", "DetailDruhCesty", "Druh = (Neznámá)"},
    {"FKontrolor", "DlouhyProfil", "Příliš dlouhý profil"},
    {"FKontrolor", "DetailDlouhyProfil", "Vzdálenost = #, přitom délka cesty = #"},
    {"FKontrolor", "NizkyProfil", "Příliš nízký profil"},
    {"FKontrolor", "VysokyProfil", "Příliš vysoký profil"},
    {"FKontrolor", "DetailVyska", "Výška = #"},
    {"FKontrolor", "SikmyProfil", "Příliš šikmý profil"},
    {"FKontrolor", "DetailSklon", "Sklon = #%"},
    {"FKontrolor", "DuplicitniCesta", "Duplicitní cesta"},
    {"FKontrolor", "DetailDuplicitni", "Mezi místy A a B vedou dvě cesty stejného typu"},
    {"FKontrolor", "MistoNizko", "Místo příliš nízko"},
    {"FKontrolor", "MistoVysoko", "Místo příliš vysoko"},
    {"FKontrolor", "BezDruhuMista", "Nezadán druh místa"},
    {"FKontrolor", "DetailDruhMista", "Druh = (Neznámý)"},
    {"FKontrolor", "BezCest", "Z místa nevedou cesty"},
    {"FKontrolor", "DetailBezCest", "Počet cest = 0"},
    {"FKontrolor", "KrizovatkaBezCest", "Z křižovatky nevedou cesty"},
    {"FKontrolor", "DetailKrizovatka", "Počet cest < 3"},
    {"FKontrolor", "PodobnaPoloha", "Podobná poloha druhého místa"},
    {"FKontrolor", "DetailPodobnaPoloha", "ID druhého místa = #"},
    {"FKontrolor", "MocDulezitych", "Příliš mnoho důležitosti 1"},
    {"FKontrolor", "DetailDulezitost", "Důležitost=1 u # míst"},
    {"FKontrolor", "MediumNeprirazeno", "Médium není přiřazeno"},
    {"FKontrolor", "NeexistujiciOdkaz", "Odkaz na neexistující místo/cestu"},
    {"FKontrolor", "DetailOdkaz", "Trasu otevřete, zvolte Hledat a uložte"},
    // FSrtm: the review of place heights
    {"FSrtm", "NahraditVysky", "Přejete si výšky označených míst nahradit výškami ze SRTM?"},
    {"FSrtm", "FiltrOznaceni", "Filtr označení"},
    {"FSrtm", "MaxRozdil", "Maximální rozdíl staré a nové výšky pro označení"},
    {"FSrtm", "Nezjisteno", "nezjištěno"},
    {"FSrtm", "Nezjistene", "Výšku míst (#) se nepodařilo zjistit z výškové služby: jejich řádky nelze označit ani nahradit."},
    {"FSrtm", "SluzbaNenastavena", "Výšky nelze porovnat: není nastavena adresa a klíč výškové služby."},
    {"FSrtm", "ChybnyRozdil", "'#' není platné číslo."},
    // FSrtmHran: the review of path lengths and profiles
    {"FSrtmHran", "NahraditDelky", "Přejete si délky a profily označených cest nahradit daty ze SRTM?"},
    {"FSrtmHran", "Nezjisteno", "nezjištěno"},
    {"FSrtmHran", "Nezjistene", "Výšky profilu cest (#) se nepodařilo zjistit z výškové služby: jejich řádky nelze označit ani nahradit."},
}};

} // namespace

// A message's index is its position in this array, and TZpravyOken keeps its texts in the same
// positions. Inserting or moving a row therefore shifts the indices behind it, so a number should
// come from IndexZpravy and not be written into code or files. PocetZprav must follow the number
// of rows: one row too many does not compile, while one too few leaves a blank row at the end. The
// reference stays good for the whole run, since the table is a constant.
const std::array<TZpravaKatalogu, PocetZprav>& KatalogZprav() { return Katalog; }

// Finds a message by window and id together, because the id alone is ambiguous: "ChybnaDelka"
// under FMisto is about a longitude and under FCesta about the length of a path. Both parts must
// match exactly, including upper and lower case. The result is the position in the catalogue, such
// as 0 for "Form1" with "UlozitTrasu" and 9 for "Form1" with "Cesta", or -1 when there is no such
// pair.
int IndexZpravy(std::string_view okno, std::string_view id)
{
    // Built once, at the first lookup, and then kept, so later lookups cost a hash instead of a
    // walk through the whole catalogue. The language makes the first initialisation of a local
    // static run once even if several threads arrive together. The map is const and the catalogue
    // doesn't change, so an index found once holds until the program ends and a caller may keep it
    // for repeated use.
    static const std::unordered_map<std::string, int> indexy = [] {
        std::unordered_map<std::string, int> m;
        // The slash keeps the two parts apart, so that "A" with "BC" and "AB" with "C" don't
        // become one key. That works as long as window names and ids contain no slash themselves.
        // Should a pair occur twice in the catalogue, emplace leaves the first one in place: the
        // later row still has its index and its text, but can't be found by name.
        for (int i = 0; i < PocetZprav; ++i)
            m.emplace(std::string(Katalog[std::size_t(i)].Okno) + '/' + std::string(Katalog[std::size_t(i)].Id), i);
        return m;
    }();
    // The key has to be put together exactly as in the map above, with the same order and
    // separator, or nothing would be found. Each lookup builds temporary strings for it. That is
    // cheap for a single message; a loop that shows the same one many times does better to take
    // the index once and ask by number.
    const auto it = indexy.find(std::string(okno) + '/' + std::string(id));
    // -1 lies outside the range that Text and Vestaveny accept, so it can be passed straight on to
    // them and comes out as an empty text instead of a read outside the array.
    return it == indexy.end() ? -1 : it->second;
}

// The one object of this type defined here, with its own set of texts in the current language.
// Nacti is what fills or replaces them, so a language has to be loaded through this object for
// code that reads from it to see the change.
TZpravyOken ZpravyOken;
// Starts as null and is neither set nor freed in this file. Code that can run before it is set has
// to test it first, and whoever sets it keeps the ownership of the object.
TTitulyZprav* TitulyZprav = nullptr;

// Gives the built-in Czech text in windows-1250, whatever language is loaded at the moment. It
// reads the converted copy of the catalogue and never texty_, which is why Nacti can use it as the
// fallback while it is overwriting texty_. The reference points into a static array that is not
// changed after it is built, so it stays good when another language is loaded. An index outside
// the catalogue gives an empty text.
const std::string& TZpravyOken::Vestaveny(int index)
{
    // The whole catalogue is converted at the first call and kept, so each text goes through the
    // conversion once and later calls just return a reference. Doing it here and not in a global
    // object means that the array is ready whenever it is first asked for, even if that happens
    // while other globals are still being set up.
    static const std::array<std::string, PocetZprav> cesky = [] {
        std::array<std::string, PocetZprav> t;
        // Texts change length here: "dolů" has five bytes in UTF-8 and four in windows-1250, so
        // sizes or offsets measured on the catalogue don't fit the result. A new catalogue text
        // should keep to characters that windows-1250 has, as the Czech letters, the degree sign
        // and the low and high quotes used above do. The '#' marks pass through as they are, since
        // filling them in is not done here.
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = platform::utf8ToCp1250(Katalog[i].CeskyUtf8);
        return t;
    }();
    // The method returns a reference, so the empty result needs an object that outlives the call;
    // a temporary string would be gone by the time the caller reads it.
    static const std::string prazdny;
    // Both ends are tested on the signed number, before the cast. After it, -1 would be a huge
    // position far behind the end of the array. With the test in front the last usable index is
    // PocetZprav - 1, and both -1 and PocetZprav give the empty text.
    return index >= 0 && index < PocetZprav ? cesky[std::size_t(index)] : prazdny;
}

// Gives the text in the language loaded last, where Vestaveny stays with the Czech one. The
// reference points at the slot itself and not at a copy: after the next Nacti the same reference
// shows the new language, and a pointer taken earlier from its c_str() may no longer be good. Code
// that needs the old wording across a change of language has to copy the string.
const std::string& TZpravyOken::Text(int index) const
{
    static const std::string prazdny;
    // The same range test as in Vestaveny, so both treat a foreign index alike. An empty result
    // can therefore mean an unknown message as well as a text that is itself empty; a caller that
    // has to tell them apart should look at the index.
    return index >= 0 && index < PocetZprav ? texty_[std::size_t(index)] : prazdny;
}

// The convenient form for a single message, given by the names used in the catalogue. A misspelt
// window or id raises no error and just yields an empty text, so an empty message box or label is
// a sign to compare the names with the catalogue. Marks of '#' are still in the text that comes
// back: "FHromadnyExport" with "Souhrn" has three of them, to be filled in their order by the code
// that shows it.
const std::string& TZpravyOken::Text(std::string_view okno, std::string_view id) const
{
    // An unknown pair goes through as -1 and comes back as the empty text, so no test is needed
    // between the two calls. The overload taking a number is chosen because IndexZpravy returns an
    // int.
    return Text(IndexZpravy(okno, id));
}

// Replaces all the texts with those of one language file, or with the built-in Czech ones when the
// pointer is null. The file is just read during the call and the pointer is not kept here, so the
// caller may release it afterwards. Texts already copied into captions and labels don't change by
// themselves: a window that is to follow the new language has to fetch its texts again after this
// call.
void TZpravyOken::Nacti(const platform::TIniSoubor* soubor)
{
    // The loop is driven by the catalogue and not by the file. Every slot is written each time, so
    // nothing of the previous language remains, and an entry of the file that the catalogue
    // doesn't know is never asked for.
    for (int i = 0; i < PocetZprav; ++i) {
        // The row supplies the section and the key under which the file is asked, so a rename in
        // the catalogue also changes what translations must be filed under. The row and the slot
        // share the index i, which is what lets IndexZpravy serve both arrays.
        const TZpravaKatalogu& z = Katalog[std::size_t(i)];
        // The Czech text of the same index goes along as the default, so an incomplete translation
        // shows a Czech sentence for a missing entry instead of an empty one. If a file has just
        // "Dotaz" in section "FZprava", that slot takes the file's text and "Info" beside it is
        // asked for with "Informace" as its default. Without a file each slot simply becomes a
        // copy of the built-in text, which is also the way back to Czech after another language.
        texty_[std::size_t(i)] = soubor ? soubor->ReadString(z.Okno, z.Id, Vestaveny(i)) : Vestaveny(i);
    }
}
