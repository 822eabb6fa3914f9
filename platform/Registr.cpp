// The settings store over QSettings: values kept as texts, read back with their defaults.
#include "platform/Registr.h"

#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace platform {

TRegistr::TRegistr() : s_(QString::fromLatin1(OrganizaceRegistru), QString::fromLatin1(AplikaceRegistru)) {}

// Builds the QSettings key "section/key"; the slash is what makes the section a group there. An
// empty section gives a key at the top level. Every access to a single value goes through here, so
// reads and writes agree on the name.
QString TRegistr::Klic(std::string_view sekce, std::string_view klic)
{
    QString k = cp1250ToQString(klic);
    if (sekce.empty())
        return k;
    return cp1250ToQString(sekce) + QLatin1Char('/') + k;
}

std::optional<std::string> TRegistr::Hodnota(std::string_view sekce, std::string_view klic) const
{
    const QVariant v = s_.value(Klic(sekce, klic));
    // An invalid variant means that the key is missing; a stored empty text is valid and is
    // returned as such.
    if (!v.isValid())
        return std::nullopt;
    return qStringToCp1250(v.toString());
}

bool TRegistr::ValueExists(std::string_view sekce, std::string_view klic) const
{
    return s_.contains(Klic(sekce, klic));
}

std::string TRegistr::ReadString(std::string_view sekce, std::string_view klic, std::string_view vychozi) const
{
    auto h = Hodnota(sekce, klic);
    return h ? std::move(*h) : std::string(vychozi);
}

int TRegistr::ReadInteger(std::string_view sekce, std::string_view klic, int vychozi) const
{
    const auto h = Hodnota(sekce, klic);
    if (!h)
        return vychozi;
    // A text that does not parse as a number gives the default, just like a missing key.
    return parseInt(*h).value_or(vychozi);
}

bool TRegistr::ReadBool(std::string_view sekce, std::string_view klic, bool vychozi) const
{
    // Any number other than 0 counts as true, so a stored "2" reads as true.
    return ReadInteger(sekce, klic, vychozi ? 1 : 0) != 0;
}

double TRegistr::ReadFloat(std::string_view sekce, std::string_view klic, double vychozi) const
{
    const auto h = Hodnota(sekce, klic);
    if (!h)
        return vychozi;
    return parseDouble(*h).value_or(vychozi);
}

void TRegistr::WriteString(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    s_.setValue(Klic(sekce, klic), cp1250ToQString(hodnota));
}

// Skips Hodnota on purpose of its result: the text goes out as UTF-8, so characters that
// windows-1250 lacks are not turned into '?'. Values written by WriteCesta should be read back
// with this method.
std::string TRegistr::ReadCesta(std::string_view sekce, std::string_view klic, std::string_view vychozi) const
{
    const QVariant v = s_.value(Klic(sekce, klic));
    if (!v.isValid())
        return std::string(vychozi);
    return v.toString().toStdString();
}

void TRegistr::WriteCesta(std::string_view sekce, std::string_view klic, std::string_view utf8)
{
    s_.setValue(Klic(sekce, klic), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void TRegistr::WriteInteger(std::string_view sekce, std::string_view klic, int hodnota)
{
    WriteString(sekce, klic, formatInt(hodnota));
}

void TRegistr::WriteBool(std::string_view sekce, std::string_view klic, bool hodnota)
{
    // Stored as a number because ReadBool reads it through ReadInteger.
    WriteString(sekce, klic, hodnota ? "1" : "0");
}

void TRegistr::WriteFloat(std::string_view sekce, std::string_view klic, double hodnota)
{
    WriteString(sekce, klic, formatGeneral(hodnota));
}

// QSettings also removes everything stored below the key, not just its own value.
void TRegistr::DeleteKey(std::string_view sekce, std::string_view klic) { s_.remove(Klic(sekce, klic)); }

void TRegistr::EraseSection(std::string_view sekce)
{
    if (!sekce.empty()) // the top level would take every section with it
        s_.remove(cp1250ToQString(sekce));
}

bool TRegistr::SectionExists(std::string_view sekce) const
{
    s_.beginGroup(cp1250ToQString(sekce));
    // A section that holds nothing but nested groups counts as existing too.
    const bool ma = !s_.childKeys().isEmpty() || !s_.childGroups().isEmpty();
    // Must pair with beginGroup; a group left open would be prefixed to every later key.
    s_.endGroup();
    return ma;
}

bool TRegistr::Sync(std::string* chyba)
{
    // Writes pending changes out and takes in those made by other processes. The write methods
    // return nothing, so a failed save shows only in the status read here.
    s_.sync();
    switch (s_.status()) {
    case QSettings::NoError: return true;
    case QSettings::AccessError:
        if (chyba)
            *chyba = "cannot write the settings file " + s_.fileName().toStdString();
        return false;
    case QSettings::FormatError:
        if (chyba)
            *chyba = "the settings file " + s_.fileName().toStdString() + " is damaged";
        return false;
    }
    // Reached only if the status is none of the values above.
    return false;
}

} // namespace platform
