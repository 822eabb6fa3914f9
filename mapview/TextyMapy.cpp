// Map label texts laid out once per text, font and device resolution.
#include "mapview/TextyMapy.h"

#include <unordered_map>
#include <vector>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

bool LzeRozlozit(const QFont& pismo)
{
    return pismo.pixelSize() > 0 && !pismo.underline() && !pismo.strikeOut() && !pismo.overline();
}

const TRozlozenyText* RozlozenyText(const QString& text, const QFont& f, QPaintDevice* zarizeni)
{
    struct TPismoTextu {
        QFont pismo;
        int dpi;
        std::unordered_map<QString, TRozlozenyText> texty;
    };
    // A frame uses a few fonts; a long session of many texts starts afresh now and then.
    thread_local std::vector<TPismoTextu> pisma;
    const int dpi = zarizeni ? zarizeni->logicalDpiY() : 0;
    TPismoTextu* t = nullptr;
    for (TPismoTextu& kandidat : pisma)
        if (kandidat.dpi == dpi && kandidat.pismo == f)
            t = &kandidat;
    if (!t) {
        if (pisma.size() >= 32)
            pisma.clear();
        pisma.push_back({f, dpi, {}});
        t = &pisma.back();
    }
    if (t->texty.size() > 20000)
        t->texty.clear();
    auto it = t->texty.find(text);
    if (it != t->texty.end())
        return &it->second;
    QTextLayout rozlozeni(text, f, zarizeni);
    QTextOption volba;
    volba.setWrapMode(QTextOption::NoWrap);
    rozlozeni.setTextOption(volba);
    rozlozeni.beginLayout();
    QTextLine radek = rozlozeni.createLine();
    rozlozeni.endLayout();
    if (!radek.isValid())
        return nullptr;
    TRozlozenyText r;
    r.behy = rozlozeni.glyphRuns();
    r.posun = -radek.ascent();
    r.sirka = QFontMetrics(f, zarizeni).horizontalAdvance(text);
    return &t->texty.emplace(text, std::move(r)).first->second;
}

void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text)
{
    for (const QGlyphRun& b : text.behy)
        p.drawGlyphRun(QPointF(zaklad.x(), zaklad.y() + text.posun), b);
}
