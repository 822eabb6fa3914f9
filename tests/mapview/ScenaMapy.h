// A map view over a white picture for the drawing tests: longitude 0 at the left edge, latitude
// 1 at the top, an empty area and country object bound, and points given in canvas pixels.
#pragma once
#include <QImage>
#include <QPainter>

#include "mapview/Mapa.h"
#include "model/Grafika.h"
#include "model/Oblast.h"
#include "model/Stat.h"

inline QRgb Rgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

struct ScenaMapy {
    TStat stat;
    TOblast oblast;
    QImage obraz;
    QPainter p;
    TMapa m;
    ScenaMapy(int w, int h, double k) : obraz(w, h, QImage::Format_RGB32)
    {
        obraz.fill(Qt::white);
        p.begin(&obraz);
        m.Stat = &stat;
        m.Oblast = &oblast;
        m.Platno = &p;
        m.SirkaPlatna = w;
        m.VyskaPlatna = h;
        m.PixeluNaStupenX = k;
        m.PixeluNaStupenY = 1.5 * k;
        m.DelkaVlevo = 0;
        m.SirkaNahore = 1;
    }
    // Half a pixel away from zero, so that the projection's truncation gives the pixel itself.
    static double stred(double v) { return v < 0 ? v - 0.5 : v + 0.5; }
    double delka(double x) const { return stred(x) / m.PixeluNaStupenX; }
    double sirka(double y) const { return 1 - stred(y) / m.PixeluNaStupenY; }
    // The picture once drawing has ended.
    QImage hotovo()
    {
        if (p.isActive())
            p.end();
        return obraz;
    }
    int pocet(QRgb barva)
    {
        const QImage img = hotovo();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == barva;
        return n;
    }
};
