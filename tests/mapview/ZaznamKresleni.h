// A paint device for tests that records the lines and points drawn on it, with the pen width and
// the anti-aliasing hint in force at each, so a test can check strokes exactly. Points are
// recorded where they land on the device, through the painter's transform.
#pragma once
#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

struct Tah {
    QPointF a, b;
    bool bod = false;   // drawn as a point (a == b)
    double sirka = 0;   // pen width
    bool vyhlazeny = false;
};

class ZaznamEngine : public QPaintEngine {
public:
    ZaznamEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyHints)
            vyhlazeni_ = s.renderHints().testFlag(QPainter::Antialiasing);
        if (s.state() & QPaintEngine::DirtyPen)
            sirka_ = s.pen().widthF();
        if (s.state() & QPaintEngine::DirtyTransform)
            t_ = s.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            tahy.push_back({t_.map(l[i].p1()), t_.map(l[i].p2()), false, sirka_, vyhlazeni_});
    }
    void drawLines(const QLine* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            tahy.push_back({t_.map(QPointF(l[i].p1())), t_.map(QPointF(l[i].p2())), false, sirka_,
                            vyhlazeni_});
    }
    void drawPoints(const QPointF* p, int n) override
    {
        for (int i = 0; i < n; ++i)
            tahy.push_back({t_.map(p[i]), t_.map(p[i]), true, sirka_, vyhlazeni_});
    }
    void drawPoints(const QPoint* p, int n) override
    {
        for (int i = 0; i < n; ++i)
            tahy.push_back({t_.map(QPointF(p[i])), t_.map(QPointF(p[i])), true, sirka_, vyhlazeni_});
    }
    // Round dots of wide pens arrive as circles.
    void drawEllipse(const QRectF& r) override
    {
        const QPointF c = t_.map(r.center());
        tahy.push_back({c, c, true, r.width(), vyhlazeni_});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Tah> tahy;

private:
    bool vyhlazeni_ = false;
    QTransform t_;
    double sirka_ = 1;
};

class ZaznamZarizeni : public QPaintDevice {
public:
    ZaznamZarizeni(int w = 400, int h = 300) : w_(w), h_(h) {}
    ~ZaznamZarizeni() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Tah>& tahy() { return engine_.tahy; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w_;
        case PdmHeight: return h_;
        case PdmWidthMM: return w_ * 254 / 960;
        case PdmHeightMM: return h_ * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int w_, h_;
    mutable ZaznamEngine engine_;
};
