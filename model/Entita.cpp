// Map objects: fields, default name display, record and journal forms, list and vector.
#include "model/Entita.h"

#include "model/NazvyKonstant.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"
#include "platform/Radek.h"

#include <unordered_set>

namespace {

// Writes to `cil` only after the whole value has converted, so a failed read leaves the field as
// it was.
bool nactiCele(std::string_view hodnota, std::int32_t& cil)
{
    const auto v = CtiCele(hodnota);
    if (!v)
        return false;
    cil = *v;
    return true;
}

} // namespace

// The point list exists from the start, because the record, journal and list methods use `Body`
// without a null check.
TEntita::TEntita() : Body(std::make_unique<TBody>()) {}

TEntita::~TEntita() = default;

// The switch picks out the surface kinds that carry a horizontal name. Whatever is not a surface
// falls through to the line table, so a label of kind 0 gets `NazevRotovany`.
int TEntita::VratVychoziZobrazeniNazvu(int typ, int druh)
{
    if (typ == TypPlocha) {
        switch (druh) {
        case 3:  // water
        case 4:  // military area
        case 16: // industrial zone
        case 20: // glacier
        case 21: // military area with access
            return NazevVodorovne;
        default:
            return druh >= 0 && druh < PocetPlosneEntity ? NazevNezobrazovat : 0;
        }
    }
    return druh >= 0 && druh < PocetLinioveEntity ? NazevRotovany : 0;
}

// Needs `Typ` and `Druh` to be set already. A surface of kind 4 with display 0 becomes 2, while a
// value already chosen is kept, so calling it again does no harm. A kind without a default stays
// at 0.
void TEntita::DoplnZobrazeniNazvu()
{
    if (ZobrazeniNazvu == 0)
        ZobrazeniNazvu = VratVychoziZobrazeniNazvu(Typ, Druh);
}

// Both `NactiZTextu` and the coded records rely on these numbers. Code 4 appends to the outline
// while the other codes overwrite, so a caller that reloads an object has to empty `Body` first.
bool TEntita::NactiPole(int kod, std::string_view hodnota)
{
    switch (kod) {
    case 0:
        return nactiCele(hodnota, ID);
    case 1:
        Nazev = hodnota;
        return true;
    case 2:
        return nactiCele(hodnota, Typ);
    case 3:
        return nactiCele(hodnota, Druh);
    case 4: {
        // An object without points is written to the journal as an empty field 4, which must not
        // count as a failed number.
        if (hodnota.empty())
            return true;
        const auto v = CtiDesetinneOblasti(hodnota);
        if (!v)
            return false;
        Body->PridejHodnotu(*v);
        return true;
    }
    case 5:
        Text = hodnota;
        return true;
    case 6:
        return nactiCele(hodnota, ZobrazeniNazvu);
    default:
        return true;
    }
}

void TEntita::UlozZaznam(std::string& vystup, std::uint8_t konec) const
{
    UlozPole(0, platform::formatInt(ID), KonecPole, vystup);
    UlozPole(1, Nazev, KonecPole, vystup);
    UlozPole(2, platform::formatInt(Typ), KonecPole, vystup);
    UlozPole(3, platform::formatInt(Druh), KonecPole, vystup);
    UlozPole(6, platform::formatInt(ZobrazeniNazvu), KonecPole, vystup);
    UlozBody(4, *Body, KonecPole, vystup);
    UlozPole(5, Text, konec, vystup);
}

// The fields stand in the order of the codes of `NactiPole`, because `NactiZTextu` gets each code
// by counting the '|' signs. A new field can only go at the end, under the next code.
std::string TEntita::PrevedNaText() const
{
    std::string body;
    for (const TBod* b : Body->Body()) {
        if (!body.empty())
            body += ';';
        body += platform::formatGeneral(b->x);
        body += ';';
        body += platform::formatGeneral(b->y);
    }
    std::string s = "ENTITA|";
    for (const std::string& pole : {platform::formatInt(ID), Nazev.str(), platform::formatInt(Typ),
                                    platform::formatInt(Druh), body, Text.str(), platform::formatInt(ZobrazeniNazvu)}) {
        // The last field gets its '|' too; `NactiZTextu` stores a value only when it meets the
        // separator after it.
        s += pole;
        s += '|';
    }
    return s;
}

bool TEntita::NactiZTextu(std::string_view radek)
{
    Body->SmazVse();
    int kod = 0;
    // Skips the seven characters of "ENTITA|" without checking them; the caller must have
    // recognised the line.
    std::size_t zacatek = 7;
    for (std::size_t i = 7; i < radek.size(); ++i) {
        const char c = radek[i];
        if (c != '|' && c != ';')
            continue;
        if (!NactiPole(kod, radek.substr(zacatek, i - zacatek)))
            return false;
        // A ';' ends a value but keeps the code, so in "14.5;50.1|" both numbers go to code 4 and
        // only the '|' moves on to code 5.
        if (c == '|')
            ++kod;
        zacatek = i + 1;
    }
    return true;
}

std::string TEntita::VratNazev() const
{
    return Nazev.empty() ? "(" + platform::formatInt(ID) + ")" : Nazev;
}

std::string TEntita::VratNazevDruhu(const TNazvyKonstant* nazvy) const
{
    if (!nazvy)
        return {};
    if (Typ == TypPlocha)
        return nazvy->NazevPlosneEntity[Druh];
    if (Typ == TypLinie)
        return nazvy->NazevLinioveEntity[Druh];
    return {};
}

void TEntita::ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant* nazvy)
{
    radek.Caption = VratNazev();
    // Clearing first lets the same row be filled again without its columns piling up.
    radek.SmazSubItems();
    radek.PridejSubItem(platform::formatInt(ID));
    // Without the name tables an empty text is still added, which keeps the later columns in
    // place.
    radek.PridejSubItem(nazvy ? nazvy->NazevTypuEntity[Typ] : std::string());
    radek.PridejSubItem(VratNazevDruhu(nazvy));
    radek.PridejSubItem(platform::formatInt(Body->VratPocet()));
    radek.PridejSubItem(Text);
    radek.Data = this;
}

// The ID is copied as well, so an object and its copy in one list share it and `NajdiPodleID`
// finds whichever stands first.
void TEntita::kopiruj(const TEntita& z, TEntita& do_)
{
    if (&z == &do_)
        return;
    // The target gets its own points and its old ones are freed, so pointers into the old outline
    // must not be kept.
    do_.Body.reset(z.Body->VytvorKopii());
    do_.Typ = z.Typ;
    do_.Druh = z.Druh;
    do_.Text = z.Text;
    do_.ID = z.ID;
    do_.ZobrazeniNazvu = z.ZobrazeniNazvu;
    do_.Nazev = z.Nazev;
}

void TEntita::Kopiruj(TEntita* jina, bool smer)
{
    if (!jina)
        return;
    if (smer)
        kopiruj(*jina, *this);
    else
        kopiruj(*this, *jina);
}

TEntita* TEntita::VytvorKopii() const
{
    auto* kopie = new TEntita;
    kopiruj(*this, *kopie);
    return kopie;
}

// ---- TUkazateleNaEntity ----

TEntita* TUkazateleNaEntity::VratPrvni() { return kurzor_.Prvni(); }
TEntita* TUkazateleNaEntity::VratDalsi() { return kurzor_.Dalsi(); }
TEntita* TUkazateleNaEntity::VratPredchozi() { return kurzor_.Predchozi(); }
TEntita* TUkazateleNaEntity::VratAktualni() const { return kurzor_.Aktualni(); }

void TUkazateleNaEntity::OdstranPosledni() { kurzor_.OdstranPosledni(); }

void TUkazateleNaEntity::Smaz(TEntita* entita)
{
    if (!entita)
        return;
    // All entries go before the delete, so the list keeps no dangling pointer. A `TVektorEntit`
    // holding the same object is not told.
    kurzor_.OdstranVsechny(entita);
    delete entita;
}

void TUkazateleNaEntity::SmazVse()
{
    // A pointer held twice must still be deleted only once.
    kurzor_.SmazVse();
}

TEntita* TUkazateleNaEntity::NajdiPodleID(std::int32_t id)
{
    for (std::size_t i = 0; i < entity_.size(); ++i) {
        if (entity_[i] && entity_[i]->ID == id) {
            kurzor_.Nastav(i);
            return entity_[i];
        }
    }
    kurzor_.Zrus();
    return nullptr;
}

std::int32_t TUkazateleNaEntity::ZjistiNejvyssiID()
{
    // The flag, not the starting -1, decides whether there was an object: a list holding only ID
    // -5 gives -5.
    bool nalezeno = false;
    std::int32_t nejvyssi = -1;
    for (TEntita* e = VratPrvni(); e; e = VratDalsi()) {
        if (!nalezeno || e->ID > nejvyssi)
            nejvyssi = e->ID;
        nalezeno = true;
    }
    kurzor_.Zrus();
    return nejvyssi;
}

// ---- TVektorEntit ----

TEntita* TVektorEntit::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? entity_[static_cast<std::size_t>(i)] : nullptr;
}
